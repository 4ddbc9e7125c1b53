#pragma once

// Helpers shared by the main window's tests: question files written byte by byte, and
// finding the window's components by name.
#include <QFile>
#include <QListWidget>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>
#include <stdexcept>
#include <string>
#include <vector>

namespace editortest {

// The application's title, as captions and the error box show it.
inline const QString Title = QStringLiteral("Borvan für Mirelo");

// The character a caption's '&' marks, in lower case; none for a caption without one.
inline QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&')) continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return {};
}

// The entries of a list, top to bottom.
inline QStringList AnswerTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

// One record as it stands in a question text file (DOS bytes).
struct RecordText {
    char right = 'x';
    char level = 'a';
    std::string line1, line2, line3, comment;
    std::vector<std::string> answers;  // up to five; missing ones are empty lines
};

// Writes a question text file: five header lines, ten lines per record, CR LF.
inline void WriteQuestionFile(const QString& path, const std::vector<RecordText>& records,
                              const std::string& title = "Testfragen") {
    std::string text;
    auto line = [&text](const std::string& s) { text += s + "\r\n"; };
    line(title + "- MIRELO-Datei");
    char count[8];
    std::snprintf(count, sizeof count, ":%04d", static_cast<int>(records.size()));
    line(count);
    line("Autor    : Tester");
    line("Copyright: (c) Tester");
    line("");
    int k = 0;
    for (const RecordText& r : records) {
        char code[16];
        std::snprintf(code, sizeof code, "%c:%c:%03d", r.right, r.level, ++k % 1000);
        line(code);
        line(r.line1);
        line(r.line2);
        line(r.line3);
        line("- " + r.comment);
        for (std::size_t i = 0; i < 5; ++i) line(i < r.answers.size() ? r.answers[i] : "");
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write test file");
    file.write(text.data(), static_cast<qint64>(text.size()));
}

// The file's bytes as they are on disk; none when it cannot be read.
inline QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The component of that name; a missing one ends the test with its name.
template <class T>
T* Find(const QObject* root, const QString& name) {
    T* child = root->findChild<T*>(name);
    if (!child) throw std::runtime_error("no component " + name.toStdString());
    return child;
}

// The screen position of the widget's middle, as xdotool's mousemove takes it.
inline QStringList ScreenCenter(const QWidget* widget) {
    const QPoint p = widget->mapToGlobal(widget->rect().center());
    return {QString::number(p.x()), QString::number(p.y())};
}

// Runs xdotool (the one BORVAN_XDOTOOL names, if set) with the arguments; Qt's event loop
// goes on meanwhile, so the window sees the keys and the mouse as they come.
inline void RunXdotool(const QStringList& args) {
    QProcess process;
    process.start(qEnvironmentVariable("BORVAN_XDOTOOL", QStringLiteral("xdotool")), args);
    QVERIFY2(process.waitForStarted(5000), "xdotool does not start");
    QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 20000);
    QCOMPARE(process.exitCode(), 0);
    QTest::qWait(200);
}

// n records "Frage 1" ... with two answers each, for files of a given size.
inline std::vector<RecordText> Records(int n) {
    std::vector<RecordText> records;
    for (int i = 0; i < n; ++i) {
        RecordText r;
        r.line1 = "Frage " + std::to_string(i + 1);
        r.answers = {"A" + std::to_string(i + 1), "B" + std::to_string(i + 1)};
        records.push_back(r);
    }
    return records;
}

}  // namespace editortest
