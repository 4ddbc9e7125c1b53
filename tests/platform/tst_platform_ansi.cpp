// Windows-1252 bytes and text.
#include <QTest>

#include "platform/Ansi.h"

using platform::AnsiToQString;
using platform::QStringToAnsi;

class TestAnsi : public QObject {
    Q_OBJECT
private slots:
    void everyByteSurvivesRoundTrip();
    void knownCodes_data();
    void knownCodes();
    void unmappableBecomesQuestionMark_data();
    void unmappableBecomesQuestionMark();
};

// All 256 byte values are decoded and encoded back. Every byte must map to exactly one character
// and return unchanged, including codes that Windows-1252 leaves undefined.
void TestAnsi::everyByteSurvivesRoundTrip() {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const QString text = AnsiToQString(all);
    QCOMPARE(text.size(), qsizetype(256));
    QCOMPARE(QStringToAnsi(text), all);
    // One character per byte, all different.
    QCOMPARE(QSet<QChar>(text.cbegin(), text.cend()).size(), qsizetype(256));
}

// Each row is checked in both directions. 0x80 becomes the euro sign and 0x9F becomes Ÿ. The
// undefined codes become the control characters with the same numbers, so they are never lost, and
// empty input gives an empty string.
void TestAnsi::knownCodes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("Frage 1?") << QStringLiteral("Frage 1?");
    QTest::newRow("German letters")
        << QByteArray("\xE4\xF6\xFC\xC4\xD6\xDC\xDF") << QStringLiteral("äöüÄÖÜß");
    QTest::newRow("euro and quotes")
        << QByteArray("\x80\x84\x93\x94") << QStringLiteral("\u20AC\u201E\u201C\u201D");
    QTest::newRow("Y with diaeresis") << QByteArray("\x9F") << QStringLiteral("\u0178");
    QTest::newRow("undefined codes")
        << QByteArray("\x81\x8D\x8F\x90\x9D") << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
    QTest::newRow("control 0x1A") << QByteArray("a\x1A") << QStringLiteral("a\u001A");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestAnsi::knownCodes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // The byte array is copied with its explicit size rather than as a zero-terminated string.
    const std::string raw(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    QCOMPARE(AnsiToQString(raw), text);
    QCOMPARE(QStringToAnsi(text), raw);
}

// A character that Windows-1252 cannot hold becomes a single "?" per character. This holds for a
// character outside the basic plane, stored as two UTF-16 units, and for a lone surrogate.
// Encodable neighbours such as € and ä keep their own bytes.
void TestAnsi::unmappableBecomesQuestionMark_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Polish l") << QStringLiteral("a\u0142b") << QByteArray("a?b");
    QTest::newRow("Cyrillic") << QStringLiteral("\u0416\u0416") << QByteArray("??");
    QTest::newRow("outside the basic plane is one character")
        << QString::fromUtf8("x\xF0\x9F\x98\x80y") << QByteArray("x?y");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
    QTest::newRow("mixed") << QStringLiteral("\u20AC\u0142\u00E4") << QByteArray("\x80?\xE4");
}

void TestAnsi::unmappableBecomesQuestionMark() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // The result is compared as a QByteArray so that a failure prints the bytes.
    QCOMPARE(QByteArray::fromStdString(QStringToAnsi(text)), bytes);
}

QTEST_MAIN(TestAnsi)
#include "tst_platform_ansi.moc"
