// The help pages in English and French: the German pages' file names and anchors, so every
// page, topic and keyword leads to the same place in each language, and links that resolve.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// An empty language gives the German root folder; "en" gives the help folder's "en" subfolder.
QString HelpDir(const QString& language) {
    const QString root = QStringLiteral(BORVAN_SOURCE_DIR "/help");
    return language.isEmpty() ? root : root + QLatin1Char('/') + language;
}

QStringList Pages(const QString& dir) {
    // Only files, sorted by name, so every language is walked in the same order.
    return QDir(dir).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

QString Read(const QString& path) {
    QFile file(path);
    // An unreadable file yields an empty string, which BrokenLinks and the test treat as a missing
    // page.
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

QStringList Anchors(const QString& html) {
    static const QRegularExpression anchor(QStringLiteral("<a name=\"([^\"]+)\""));
    QStringList names;
    for (auto it = anchor.globalMatch(html); it.hasNext();) names << it.next().captured(1);
    // Sorted so that anchor lists compare equal whatever order the anchors appear in on the page.
    names.sort();
    return names;
}

QStringList Links(const QString& html) {
    static const QRegularExpression link(QStringLiteral("<a href=\"([^\"]+)\""));
    QStringList targets;
    for (auto it = link.globalMatch(html); it.hasNext();) targets << it.next().captured(1);
    return targets;
}

// Every link of a page that leads nowhere: a missing page or a missing anchor in it.
QStringList BrokenLinks(const QString& dir, const QString& page) {
    QStringList broken;
    for (const QString& target : Links(Read(dir + QLatin1Char('/') + page))) {
        // Web and mail links are skipped; only links into the help folder are followed.
        if (target.contains(QLatin1String("://")) || target.startsWith(QLatin1String("mailto:")))
            continue;
        const QString file = target.section(QLatin1Char('#'), 0, 0);
        const QString anchor = target.section(QLatin1Char('#'), 1);
        // A target like "#top" has an empty file part, so the anchor is looked up in the linking
        // page itself.
        const QString html = Read(dir + QLatin1Char('/') + (file.isEmpty() ? page : file));
        if (html.isEmpty() || (!anchor.isEmpty() && !Anchors(html).contains(anchor)))
            broken << page + QStringLiteral(" -> ") + target;
    }
    return broken;
}

}  // namespace

class TestHelpPages : public QObject {
    Q_OBJECT
private slots:
    void translatedPages_data();
    void translatedPages();
};

void TestHelpPages::translatedPages_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("French") << "fr";
}

void TestHelpPages::translatedPages() {
    QFETCH(QString, language);
    const QString dir = HelpDir(language);
    const QStringList pages = Pages(dir);
    QVERIFY2(!pages.isEmpty(), qPrintable(dir));
    QStringList broken;
    for (const QString& page : pages) {
        const QString html = Read(dir + QLatin1Char('/') + page);
        // Each translated page must declare its own language in the html tag.
        QVERIFY2(html.contains(QStringLiteral("<html lang=\"%1\">").arg(language)),
                 qPrintable(page));
        const QString german = Read(HelpDir(QString()) + QLatin1Char('/') + page);
        QVERIFY2(!german.isEmpty(), qPrintable(page + " has no German page"));
        // The page name is prefixed on both sides so that a mismatch shows which page differs.
        QCOMPARE(page + ": " + Anchors(html).join(' '), page + ": " + Anchors(german).join(' '));
        broken << BrokenLinks(dir, page);
    }
    // Broken links from all pages are collected and compared once, so one failure lists all of
    // them.
    QCOMPARE(broken.join('\n'), QString());
}

QTEST_GUILESS_MAIN(TestHelpPages)
#include "tst_helppages.moc"
