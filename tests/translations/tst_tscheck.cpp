// The check that keeps an unfinished or broken translation out of the build.
#include <QDir>
#include <QFile>
#include <QTest>

#include "translations/TsCheck.h"

namespace {
// A translation file with the messages given, each message element starting on a line of
// its own after the three header lines.
QByteArray TsFile(const QByteArray& messages) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<!DOCTYPE TS>\n"
           "<TS version=\"2.1\" language=\"en\" "
           "sourcelanguage=\"de_DE\"><context><name>Ctx</name>\n" +
           messages + "</context>\n</TS>\n";
}

QByteArray Message(const QByteArray& source, const QByteArray& translation) {
    // The translation part is raw XML, so tests can give unfinished, empty or missing translation
    // elements.
    return "<message><source>" + source + "</source>" + translation + "</message>\n";
}

QByteArray Finished(const QByteArray& text) {
    return "<translation>" + text + "</translation>";
}

// Each problem becomes "line: what", and problems are joined by newlines. No problems yield an
// empty string, matching the data rows' empty QString.
QString Problems(const QByteArray& ts) {
    QStringList lines;
    for (const TsProblem& p : CheckTranslationFile(ts))
        lines << QString::number(p.line) + QStringLiteral(": ") + p.what;
    return lines.join(QLatin1Char('\n'));
}
}  // namespace

class TestTsCheck : public QObject {
    Q_OBJECT
private slots:
    void oneMessage_data();
    void oneMessage();
    void problemsNameTheirLine();
    void notWellFormed();
    void shippedTranslationsAreFinished();
};

void TestTsCheck::oneMessage_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("problem");  // empty: none

    QTest::newRow("finished") << Message("Datei nicht gefunden", Finished("File not found"))
                              << QString();
    // An unfinished translation is reported whether it is empty or holds a draft.
    QTest::newRow("unfinished, empty")
        << Message("Datei", "<translation type=\"unfinished\"></translation>")
        << "4: unfinished: \"Datei\"";
    QTest::newRow("unfinished with a draft")
        << Message("Datei", "<translation type=\"unfinished\">File</translation>")
        << "4: unfinished: \"Datei\"";
    QTest::newRow("empty") << Message("Datei", "<translation/>")
                           << "4: empty translation: \"Datei\"";
    QTest::newRow("blank") << Message("Datei", Finished("  \n "))
                           << "4: empty translation: \"Datei\"";
    QTest::newRow("no translation element")
        << Message("Datei", "") << "4: no translation: \"Datei\"";
    // Vanished and obsolete messages give no problem even when empty.
    QTest::newRow("vanished is not compiled")
        << Message("Alt", "<translation type=\"vanished\"></translation>") << QString();
    QTest::newRow("obsolete is not compiled")
        << Message("Alt", "<translation type=\"obsolete\">Old</translation>") << QString();

    // In plural messages every numerusform must be filled. One empty form reports the whole
    // message as an empty translation, named by its source.
    QTest::newRow("plural forms all there")
        << QByteArray(
               "<message numerus=\"yes\"><source>%n Fragen</source><translation>"
               "<numerusform>%n question</numerusform><numerusform>%n questions"
               "</numerusform></translation></message>\n")
        << QString();
    QTest::newRow("plural form empty")
        << QByteArray(
               "<message numerus=\"yes\"><source>%n Fragen</source><translation>"
               "<numerusform>%n question</numerusform><numerusform></numerusform>"
               "</translation></message>\n")
        << "4: empty translation: \"%n Fragen\"";

    // Placeholders compare as numbers: their order may change and %L1 counts as %1. Dropping,
    // adding or renumbering one is reported with the translation first and the source second.
    QTest::newRow("placeholders in another order")
        << Message("%1 von %2", Finished("%2 of %1")) << QString();
    QTest::newRow("localized placeholder")
        << Message("%L1 Fragen", Finished("%1 questions")) << QString();
    QTest::newRow("placeholder dropped")
        << Message("E/A-Fehler %1", Finished("I/O error"))
        << "4: placeholders differ in \"I/O error\": \"E/A-Fehler %1\"";
    QTest::newRow("placeholder added")
        << Message("Fehler %1", Finished("Error %1 %2"))
        << "4: placeholders differ in \"Error %1 %2\": \"Fehler %1\"";
    QTest::newRow("placeholder renumbered")
        << Message("Datensatz %1", Finished("Record %2"))
        << "4: placeholders differ in \"Record %2\": \"Datensatz %1\"";

    // A single ampersand in the source (escaped as &amp; in XML) needs one anywhere in the
    // translation. The report shows the unescaped text.
    QTest::newRow("mnemonic kept elsewhere")
        << Message("&amp;Datei", Finished("Fi&amp;le")) << QString();
    QTest::newRow("mnemonic lost")
        << Message("&amp;Datei", Finished("File")) << "4: no mnemonic in \"File\": \"&Datei\"";
    // A doubled ampersand is a literal character, so it neither requires a mnemonic nor supplies
    // one.
    QTest::newRow("doubled ampersand is no mnemonic")
        << Message("Frage &amp;&amp; Antwort", Finished("Question &amp;&amp; answer")) << QString();
    QTest::newRow("doubled ampersand does not stand for one")
        << Message("&amp;Suchen &amp;&amp; Ersetzen", Finished("Find &amp;&amp; replace"))
        << "4: no mnemonic in \"Find && replace\": \"&Suchen && Ersetzen\"";
    // A byte element in the source and translation gives no problem when both keep the
    // placeholder.
    QTest::newRow("line break written as a byte")
        << Message("Zeile 1<byte value=\"xd\"/>Zeile %1",
                   Finished("Line 1<byte value=\"xd\"/>Line %1"))
        << QString();
    // The byte counts as part of the text: the source has %1 after it and the translation does
    // not, so the placeholders differ. The reported texts show it as \r.
    QTest::newRow("a byte is part of the text it stands in")
        << Message("&amp;Neu<byte value=\"xd\"/>%1", Finished("New<byte value=\"xd\"/>"))
        << "4: placeholders differ in \"New\r\": \"&Neu\r%1\"";
    // An entity-like "&nbsp;" and an ampersand followed by a blank are not mnemonics.
    QTest::newRow("entity and lone ampersand are no mnemonic")
        << Message("A&amp;nbsp;B &amp; C", Finished("A B and C")) << QString();
}

void TestTsCheck::oneMessage() {
    QFETCH(QByteArray, message);
    QFETCH(QString, problem);
    QCOMPARE(Problems(TsFile(message)), problem);
}

void TestTsCheck::problemsNameTheirLine() {
    const QByteArray ts =
        TsFile(Message("Eins", Finished("One")) +
               Message("Zwei", "<translation type=\"unfinished\"></translation>") +
               Message("Drei", Finished("Three")) + Message("Vier", "<translation/>"));
    QCOMPARE(Problems(ts), QString("5: unfinished: \"Zwei\"\n7: empty translation: \"Vier\""));
}

void TestTsCheck::notWellFormed() {
    const QList<TsProblem> problems =
        CheckTranslationFile(TsFile(Message("Eins", "<translation>One</translatio>")));
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems[0].line, 4);
    QVERIFY2(problems[0].what.startsWith("not a well-formed translation file: "),
             qPrintable(problems[0].what));
}

// The same check the build runs, so a test run also catches a file that slipped past it.
void TestTsCheck::shippedTranslationsAreFinished() {
    const QDir dir(QStringLiteral(BORVAN_SOURCE_DIR "/translations"));
    const QStringList files = dir.entryList({QStringLiteral("*.ts")}, QDir::Files);
    // The exact list means adding or removing a translation file must also change this test.
    QCOMPARE(files, QStringList({"borvan_en.ts", "borvan_fr.ts", "setup_en.ts", "setup_fr.ts"}));
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        const QByteArray ts = file.readAll();
        // Keeps an empty or unrelated file from passing with no problems.
        QVERIFY2(ts.contains("<message>"), qPrintable(name));
        QCOMPARE(Problems(ts), QString());
    }
}

QTEST_GUILESS_MAIN(TestTsCheck)
#include "tst_tscheck.moc"
