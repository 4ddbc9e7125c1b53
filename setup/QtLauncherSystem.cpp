#include "QtLauncherSystem.h"

#include <QMessageBox>
#include <QProcess>
#include <QStringDecoder>

namespace setup {

QString FromWindows1252(const std::string& bytes) {
    QStringDecoder decoder("windows-1252");
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QString DisplayText(const std::string& bytes) {
    QString text = FromWindows1252(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

bool QtLauncherSystem::AskYesNo(const std::string& question, const std::string& caption) {
    QMessageBox box(QMessageBox::Question, FromWindows1252(caption), DisplayText(question),
                    QMessageBox::Yes | QMessageBox::No);
    // The product name comes from a file: never let it be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtLauncherSystem::ShellOpen(const std::string& file, const std::string& parameters) {
    // One argument, no shell: nothing in the file can change what gets run. The result
    // is not looked at, and the process is not waited for.
    QProcess::startDetached(FromWindows1252(file), {FromWindows1252(parameters)});
}

void QtLauncherSystem::ReportFailure(const std::string& text, const std::string& caption) {
    QMessageBox box(QMessageBox::NoIcon, FromWindows1252(caption), DisplayText(text),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace setup
