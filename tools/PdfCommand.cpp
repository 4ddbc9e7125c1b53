#include "tools/PdfCommand.h"

#include <QGuiApplication>
#include <cstdio>
#include <filesystem>

#include "editor/language/Language.h"
#include "print/PdfExport.h"
#include "print/PrintOptions.h"
#include "print/QuestionSheet.h"
#include "questions/Mircls.h"
#include "tools/FindCommand.h"
#include "tools/ToolFiles.h"

int PdfCommand(const std::vector<std::string>& args) {
    std::vector<std::string> names;
    bool solutions = true;
    bool answerKey = false;
    for (const std::string& arg : args) {
        if (arg == "--no-solutions")
            solutions = false;
        else if (arg == "--answer-key")
            answerKey = true;
        else if (arg.rfind("--", 0) == 0)
            return kWrongUsage;
        else
            names.push_back(arg);
    }
    if (names.size() != 2) return kWrongUsage;

    TMireloFile file;
    OpenForTool(names[0], file);

    // Fonts need a platform; this one draws without a display. Its notes about the session
    // (no runtime folder and the like) are no concern of a file conversion: the command
    // reports its failures itself.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    });
    int argc = 1;
    char name[] = "borvan-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    ApplyLanguage(SystemLanguage());

    print::PrintJob job;
    job.file = &file;
    job.records = print::RecordsToPrint(print::PrintScope::All, file.Count(), 0, {});
    job.solutions = solutions;
    job.answerKey = answerKey;
    job.fallbackTitle = QString::fromStdString(std::filesystem::path(names[0]).stem().string());
    print::WritePdf(names[1], job);
    return 0;
}
