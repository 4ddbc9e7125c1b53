#include "tools/PdfCommand.h"

#include <QGuiApplication>
#include <cstdio>
#include <filesystem>

#include "editor/language/Language.h"
#include "print/PdfExport.h"
#include "print/PrintOptions.h"
#include "print/QuestionSheet.h"
#include "questions/Mircls.h"
#include "tools/ToolFiles.h"

void WritePdfFile(const PdfArguments& args) {
    TMireloFile file;
    OpenForTool(args.input, file);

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
    job.solutions = args.solutions;
    job.answerKey = args.answerKey;
    job.fallbackTitle = QString::fromStdString(std::filesystem::path(args.input).stem().string());
    print::WritePdf(args.output, job);
}
