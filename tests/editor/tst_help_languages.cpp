// Borvan's help in English and French: every German page in each language under the same
// name, links that lead to a page and anchor of the same language, and the help showing
// the pages of the language it was installed with.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "editor/language/HelpTopics.h"
#include "platform/Help.h"
#include "platform/HelpViewer.h"

using namespace platform;

namespace {

// Lists only the .html files directly in the folder, sorted by name, so two folders compare equal
// as lists exactly when they hold the same page names; subfolders such as en/ and fr/ are not
// files and stay out of the German list.
QStringList Pages(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// Returns an empty string when the file cannot be opened; BrokenLinks takes that empty text as a
// missing page.
QString Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// Collects the names of the anchors in the page, in the order they appear; only the exact
// double-quoted form <a name="..."> is found.
QStringList Anchors(const QString& html) {
    static const QRegularExpression anchor(QStringLiteral("<a name=\"([^\"]+)\""));
    QStringList names;
    for (auto it = anchor.globalMatch(html); it.hasNext();) names << it.next().captured(1);
    return names;
}

// Every link of the page that leads nowhere in its folder: no such page, or no such anchor.
QStringList BrokenLinks(const QString& folder, const QString& page) {
    static const QRegularExpression link(QStringLiteral("<a href=\"([^\"]+)\""));
    QStringList broken;
    for (auto it = link.globalMatch(Read(folder + page)); it.hasNext();) {
        const QString target = it.next().captured(1);
        if (target.contains(QLatin1String("://")) || target.startsWith(QLatin1String("mailto:")))
            continue;
        // "export.html#x" gives file "export.html" and anchor "x"; "#x" gives an empty file, so
        // the anchor is looked up in the same page; a target without '#' gives an empty anchor, so
        // only the page has to exist.
        const QString file = target.section(QLatin1Char('#'), 0, 0);
        const QString anchor = target.section(QLatin1Char('#'), 1);
        const QString html = Read(folder + (file.isEmpty() ? page : file));
        // An empty text counts as a missing page, so a page that exists but is empty also makes
        // its links broken.
        if (html.isEmpty() || (!anchor.isEmpty() && !Anchors(html).contains(anchor)))
            broken << page + QStringLiteral(" -> ") + target;
    }
    return broken;
}

}  // namespace

Q_DECLARE_METATYPE(Language)

class TestHelpLanguages : public QObject {
    Q_OBJECT
private slots:
    // Install() without a language runs before the first test and after the last, so the run ends
    // with the same installation it started with.
    void initTestCase() { BorvanHelp::Install(); }
    void cleanupTestCase() { BorvanHelp::Install(); }
    void everyPageInEachLanguage_data();
    void everyPageInEachLanguage();
    void helpShowsTheLanguage_data();
    void helpShowsTheLanguage();
};

void TestHelpLanguages::everyPageInEachLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << "en";
    QTest::newRow("French") << "fr";
}

void TestHelpLanguages::everyPageInEachLanguage() {
    QFETCH(QString, code);
    const QStringList german = Pages(QStringLiteral(":/help"));
    // Without this check, a missing or empty German folder would make the comparison below pass
    // with two empty lists.
    QVERIFY(german.contains(QStringLiteral("inhalt.html")));
    // A German page on its own: write help/<code>/ with the same name and add it to help.qrc.
    const QString folder = QStringLiteral(":/help/%1/").arg(code);
    // Same names in the same order: an extra or missing translated page fails here.
    QCOMPARE(Pages(folder), german);
    QStringList broken;
    for (const QString& page : german) {
        // For example, each page under :/help/fr/ must declare <html lang="fr">.
        QVERIFY2(Read(folder + page).contains(QStringLiteral("<html lang=\"%1\">").arg(code)),
                 qPrintable(page));
        broken << BrokenLinks(folder, page);
    }
    // Joining gives one "page -> target" line per broken link, so a failure lists all of them at
    // once.
    QCOMPARE(broken.join(QLatin1Char('\n')), QString());
}

void TestHelpLanguages::helpShowsTheLanguage_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("contentsTitle");
    QTest::addColumn<QString>("exportTitle");
    QTest::addColumn<QString>("keyword");  // of the language's index, leading to answers
    // German is served from :/help itself, the other languages from its subfolders; each keyword
    // must lead to antworten.html of its own folder.
    QTest::newRow("German") << Language::German << "qrc:/help/"
                            << "Borvan für Mirelo – Hilfe"
                            << "Für das Spiel exportieren"
                            << "Schwarzer Peter";
    QTest::newRow("English") << Language::English << "qrc:/help/en/"
                             << "Borvan for Mirelo – Help"
                             << "Exporting for the game"
                             << "old maid";
    QTest::newRow("French") << Language::French << "qrc:/help/fr/"
                            << "Borvan pour Mirelo – Aide"
                            << "Exporter pour le jeu"
                            << "Mistigri";
}

void TestHelpLanguages::helpShowsTheLanguage() {
    QFETCH(Language, language);
    QFETCH(QString, folder);
    QFETCH(QString, contentsTitle);
    QFETCH(QString, exportTitle);
    QFETCH(QString, keyword);
    // Each row installs its own language; the help commands below must then open pages from that
    // row's folder.
    BorvanHelp::Install(language);

    HelpCommand(HELP_CONTENTS);
    HelpViewer* viewer = CurrentHelpViewer();
    QVERIFY(viewer);
    QCOMPARE(viewer->currentPage().toString(), folder + "inhalt.html");
    QCOMPARE(viewer->browser()->documentTitle(), contentsTitle);

    // A link followed stays in the language.
    viewer->browser()->setSource(QUrl(QStringLiteral("export.html")));
    QVERIFY(!viewer->showingNotFound());
    QCOMPARE(viewer->browser()->documentTitle(), exportTitle);

    HelpCommand(HELP_KEY, keyword);
    // The fragment is dropped because the keyword may lead to an anchor inside antworten.html.
    QCOMPARE(viewer->currentPage().toString(QUrl::RemoveFragment), folder + "antworten.html");
    // Context number 1 and the jump name are expected to map to the same page names in every
    // language.
    HelpContext(1);
    QCOMPARE(viewer->currentPage().toString(), folder + "hauptfenster.html");
    HelpJump(QStringLiteral("NeueMireloDatei"));
    QCOMPARE(viewer->currentPage().toString(), folder + "neue-datei.html");
}

QTEST_MAIN(TestHelpLanguages)
#include "tst_help_languages.moc"
