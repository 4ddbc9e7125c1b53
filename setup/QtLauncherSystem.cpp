#include "QtLauncherSystem.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStringDecoder>
#include <optional>
#include <string_view>
#include <vector>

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

namespace {

// The values a text was made from: what stands where a sample, made by the same function
// from the markers \x01 and \x02, has them. None when the text is not of the sample's kind.
// So reading the text back needs no copy of its wording.
std::optional<std::vector<std::string>> ValuesIn(std::string_view text, std::string_view sample) {
    constexpr std::string_view markers = "\x01\x02";
    std::vector<std::string> values;
    std::size_t at = 0;
    std::size_t from = 0;
    while (true) {
        const std::size_t marker = sample.find_first_of(markers, from);
        const std::string_view literal = sample.substr(from, marker - from);
        if (marker == std::string_view::npos) {
            // The last piece of wording ends the text.
            if (text.size() != at + literal.size() || text.substr(at) != literal)
                return std::nullopt;
            return values;
        }
        if (text.substr(at, literal.size()) != literal) return std::nullopt;
        at += literal.size();
        from = marker + 1;
        const std::size_t next = sample.find_first_of(markers, from);
        const std::string_view after = sample.substr(from, next - from);
        const std::size_t end = next == std::string_view::npos
                                    ? (text.size() >= at + after.size() &&
                                               text.substr(text.size() - after.size()) == after
                                           ? text.size() - after.size()
                                           : std::string_view::npos)
                                    : text.find(after, at);
        if (end == std::string_view::npos || end < at) return std::nullopt;
        values.emplace_back(text.substr(at, end - at));
        at = end;
    }
}

QString Translated(const char* text) {
    return QCoreApplication::translate("QtLauncherSystem", text);
}

}  // namespace

QString ShownQuestion(const std::string& question) {
    const auto values = ValuesIn(question, BuildQuestion({"\x01", "\x02", ""}));
    if (!values) return DisplayText(question);
    QString text =
        Translated(QT_TRANSLATE_NOOP(
                       "QtLauncherSystem",
                       "Dieses Programm installiert %1, Version %2\rMöchten Sie fortfahren?"))
            .arg(FromWindows1252(values->at(0)), FromWindows1252(values->at(1)));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString ShownCaption(const std::string& caption) {
    const auto values = ValuesIn(caption, BuildCaption({"\x01", "", ""}));
    if (!values) return FromWindows1252(caption);
    return Translated(QT_TRANSLATE_NOOP("QtLauncherSystem", "%1 - Setup"))
        .arg(FromWindows1252(values->at(0)));
}

bool QtLauncherSystem::AskYesNo(const std::string& question, const std::string& caption) {
    QMessageBox box(QMessageBox::Question, ShownCaption(caption), ShownQuestion(question),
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
