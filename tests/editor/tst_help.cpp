// Borvan's help as the help system shows it: which page each request shows, the viewer's
// own "not found" page, and the pages themselves (every link leads somewhere).
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <stdexcept>

#include "editor/language/HelpTopics.h"
#include "platform/ErrorHandler.h"
#include "platform/Help.h"
#include "platform/HelpViewer.h"
#include "platform/testing/RecordingShell.h"
#include "platform/testing/ScriptedDialogs.h"

using namespace platform;

namespace {

// Tests the help system by sending requests through HelpCommand, HelpContext and HelpJump and
// checking what CurrentHelpViewer shows afterwards, and separately checks the help pages as raw
// HTML read from the ":/help" resources. Kind picks which of the three request functions a data
// row of requests() calls. The one viewer object outlives close and minimise, so later requests
// reuse it, and it can also be driven directly through its browser's setSource. initTestCase must
// run first to install the help book, and cleanup puts the help file name back after each test so
// a changed name cannot leak into later tests.
enum class Kind { Command, Context, Jump };

// Keeps only the last path segment, so comparisons ignore scheme and folder; a URL ending in
// "/help/index.html" gives "index.html".
QString PageOf(const QUrl& url) {
    return url.fileName();
}

// Returns an empty string when the resource cannot be opened, so a missing page fails the content
// checks instead of stopping the run.
QString ReadPage(const QString& page) {
    QFile file(QStringLiteral(":/help/") + page);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// Lists only ".html" entries directly inside ":/help", since the iterator is not asked to recurse;
// sorting keeps the order of failures stable between runs.
QStringList AllPages() {
    QStringList pages;
    for (QDirIterator it(QStringLiteral(":/help")); it.hasNext();) {
        it.next();
        if (it.fileName().endsWith(QLatin1String(".html"))) pages << it.fileName();
    }
    pages.sort();
    return pages;
}

}  // namespace

// Needed so Kind can be a column type for QTest::addColumn and be read back with QFETCH.
Q_DECLARE_METATYPE(Kind)

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs after every test function, so a test that switches to another help file cannot affect
    // the tests after it.
    void cleanup() { SetHelpFile(QStringLiteral("Borvan.hlp")); }
    void requests_data();
    void requests();
    void otherHelpFileIsNotFound();
    void pageFoundAgainAfterNotFound();
    void viewerButtons();
    void webLinksGoToShell();
    void failingLinkIsShownNotThrown();
    void viewerComesBackWhenAskedAgain();
    void everyLinkLeadsToPageAndAnchor();
    void everyPageIsReachable();
    void namedTopicsHavePages();
    void everyPageHasTheCommonLook();
};

// Installing once is enough for all tests; the compare proves that installing also sets the help
// file name the lookups are matched against.
void TestHelp::initTestCase() {
    BorvanHelp::Install();
    QCOMPARE(HelpFile(), QStringLiteral("Borvan.hlp"));
}

// The number is a command or context id and is ignored for Jump rows; the text is a keyword or
// topic. The rows show that keyword and topic lookups ignore letter case ("schwarzer peter" finds
// antworten.html), that an unknown keyword falls back to the index, and that unknown commands,
// contexts and topics give the viewer's own page.
void TestHelp::requests_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("page");  // empty: the viewer's "not found" page
    QTest::addColumn<QString>("title");

    QTest::newRow("contents") << Kind::Command << HELP_CONTENTS << QString() << "inhalt.html"
                              << "Borvan für Mirelo – Hilfe";
    QTest::newRow("index: empty keyword") << Kind::Command << HELP_KEY << QString() << "index.html"
                                          << "Stichwortverzeichnis";
    QTest::newRow("keyword") << Kind::Command << HELP_KEY << "Export"
                             << "export.html"
                             << "Für das Spiel exportieren";
    QTest::newRow("keyword in other case") << Kind::Command << HELP_KEY << "schwarzer peter"
                                           << "antworten.html"
                                           << "Antworten und richtige Antwort";
    QTest::newRow("unknown keyword gives the index") << Kind::Command << HELP_KEY << "Zebra"
                                                     << "index.html"
                                                     << "Stichwortverzeichnis";
    QTest::newRow("unknown command")
        << Kind::Command << 0x0002 << QString() << QString() << "Nicht gefunden";
    QTest::newRow("context 1: main window")
        << Kind::Context << 1 << QString() << "hauptfenster.html"
        << "Das Hauptfenster";
    QTest::newRow("unknown context")
        << Kind::Context << 99 << QString() << QString() << "Nicht gefunden";
    QTest::newRow("header dialog topic") << Kind::Jump << 0 << "NeueMireloDatei"
                                         << "neue-datei.html"
                                         << "Neue Datei und Kartei-Informationen";
    QTest::newRow("topic in other case") << Kind::Jump << 0 << "neuemirelodatei"
                                         << "neue-datei.html"
                                         << "Neue Datei und Kartei-Informationen";
    QTest::newRow("unknown topic")
        << Kind::Jump << 0 << "Gibtsnicht" << QString() << "Nicht gefunden";
    QTest::newRow("empty topic") << Kind::Jump << 0 << QString() << QString() << "Nicht gefunden";
}

// After the request the viewer must exist and be visible, with a window title made of
// ApplicationTitle() plus " - Hilfe".
void TestHelp::requests() {
    QFETCH(Kind, kind);
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(QString, page);
    QFETCH(QString, title);

    switch (kind) {
        case Kind::Command:
            HelpCommand(number, text);
            break;
        case Kind::Context:
            HelpContext(number);
            break;
        case Kind::Jump:
            HelpJump(text);
            break;
    }
    HelpViewer* viewer = CurrentHelpViewer();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->windowTitle(), ApplicationTitle() + QStringLiteral(" - Hilfe"));
    QCOMPARE(viewer->browser()->documentTitle(), title);
    // The viewer's own page is expected exactly when the row gives no page.
    QCOMPARE(viewer->showingNotFound(), page.isEmpty());
    if (!page.isEmpty()) {
        QCOMPARE(PageOf(viewer->currentPage()), page);
    } else {
        const QString shown = viewer->browser()->toPlainText();
        QVERIFY2(shown.contains(QStringLiteral("nicht vorhanden")), qPrintable(shown));
        // The not-found text must repeat the text that was asked for, so the "unknown topic" row
        // expects "Gibtsnicht" in it; the empty-topic row skips this check.
        if (!text.isEmpty()) QVERIFY2(shown.contains(text), qPrintable(shown));
    }
}

// A request made under any other help file name fails even for known topics, and the not-found
// text names the file that was asked for.
void TestHelp::otherHelpFileIsNotFound() {
    SetHelpFile(QStringLiteral("Anders.hlp"));
    HelpCommand(HELP_CONTENTS);
    HelpViewer* viewer = CurrentHelpViewer();
    QVERIFY(viewer->showingNotFound());
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("Anders.hlp")));
    SetHelpFile(QString());
    HelpJump(QStringLiteral("NeueMireloDatei"));
    QVERIFY(viewer->showingNotFound());
    // The name is compared without folder and letter case.
    SetHelpFile(QStringLiteral("C:\\Programme\\Borvan\\BORVAN.HLP"));
    HelpJump(QStringLiteral("NeueMireloDatei"));
    QVERIFY(!viewer->showingNotFound());
    // Restored here as well as in cleanup, so the test is complete on its own.
    SetHelpFile(QStringLiteral("Borvan.hlp"));
}

// Following a link to a missing page switches to the not-found page and names the missing file.
void TestHelp::pageFoundAgainAfterNotFound() {
    HelpCommand(HELP_CONTENTS);
    HelpViewer* viewer = CurrentHelpViewer();
    // A link to a page that isn't there.
    viewer->browser()->setSource(QUrl(QStringLiteral("gibtsnicht.html")));
    QVERIFY(viewer->showingNotFound());
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("gibtsnicht.html")));
    // Asking for the page shown before brings it back, not the old text.
    HelpCommand(HELP_CONTENTS);
    QVERIFY(!viewer->showingNotFound());
    QCOMPARE(viewer->browser()->documentTitle(), QStringLiteral("Borvan für Mirelo – Hilfe"));
    HelpJump(QStringLiteral("Gibtsnicht"));
    HelpCommand(HELP_CONTENTS);
    QCOMPARE(viewer->browser()->documentTitle(), QStringLiteral("Borvan für Mirelo – Hilfe"));
}

// The buttons are found by object name, so renaming them breaks this test. The order main window,
// index, contents, back proves that button navigation is recorded in the history.
void TestHelp::viewerButtons() {
    HelpContext(1);
    HelpViewer* viewer = CurrentHelpViewer();
    auto* contents = viewer->findChild<QPushButton*>(QStringLiteral("HelpContentsButton"));
    auto* index = viewer->findChild<QPushButton*>(QStringLiteral("HelpIndexButton"));
    auto* back = viewer->findChild<QPushButton*>(QStringLiteral("HelpBackButton"));
    QVERIFY(contents && index && back);
    QTest::mouseClick(index, Qt::LeftButton);
    QCOMPARE(PageOf(viewer->currentPage()), QStringLiteral("index.html"));
    QTest::mouseClick(contents, Qt::LeftButton);
    QCOMPARE(PageOf(viewer->currentPage()), QStringLiteral("inhalt.html"));
    QVERIFY(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(PageOf(viewer->currentPage()), QStringLiteral("index.html"));
}

// With the recording shell in place, a web link must reach the shell exactly once and must not
// replace the page the viewer shows.
void TestHelp::webLinksGoToShell() {
    platform::testing::RecordingShell shell;
    HelpCommand(HELP_CONTENTS);
    HelpViewer* viewer = CurrentHelpViewer();
    viewer->browser()->setSource(QUrl(QStringLiteral("https://www.borvan.example/")));
    QCOMPARE(shell.opened.size(), std::size_t(1));
    QCOMPARE(shell.opened[0].address, QStringLiteral("https://www.borvan.example/"));
    QCOMPARE(PageOf(viewer->currentPage()), QStringLiteral("inhalt.html"));
}

namespace {
// A shell that fails every request.
class FailingShell : public Shell {
public:
    // Installs itself as the shell and keeps the one it replaced; the destructor puts that one
    // back, so the replacement lasts only as long as the object.
    FailingShell() : previous_(SetShell(this)) {}
    ~FailingShell() override { SetShell(previous_); }
    // Every call throws, so any link handed to the shell fails.
    void open(QWidget*, const QString&) override {
        throw std::runtime_error("Kein Browser gefunden");
    }

private:
    Shell* previous_;
};
}  // namespace

// A link that fails is reported in the error box; the viewer stays on its page.
void TestHelp::failingLinkIsShownNotThrown() {
    FailingShell shell;
    platform::testing::ScriptedDialogs dialogs;
    // Queues one OK answer for the error box the failure is expected to raise.
    dialogs.answers.push_back(ModalResult::OK);
    HelpCommand(HELP_CONTENTS);
    HelpViewer* viewer = CurrentHelpViewer();
    viewer->browser()->setSource(QUrl(QStringLiteral("https://www.borvan.example/")));
    QCOMPARE(dialogs.messages.size(), std::size_t(1));
    // The message is the exception text with a full stop added at the end.
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Kein Browser gefunden."));
    QCOMPARE(dialogs.messages[0].type, MsgType::Error);
    QCOMPARE(PageOf(viewer->currentPage()), QStringLiteral("inhalt.html"));
}

// A viewer that was minimised or closed comes back, shown, with the next request.
void TestHelp::viewerComesBackWhenAskedAgain() {
    HelpCommand(HELP_CONTENTS);
    HelpViewer* viewer = CurrentHelpViewer();
    QVERIFY(viewer);
    viewer->showMinimized();
    QVERIFY(viewer->isMinimized());
    HelpContext(1);
    QVERIFY(viewer->isVisible());
    QVERIFY(!viewer->isMinimized());
    QCOMPARE(PageOf(viewer->currentPage()), QStringLiteral("hauptfenster.html"));

    // After close the same viewer object must come back, not a new one.
    viewer->close();
    QVERIFY(!viewer->isVisible());
    HelpJump(QStringLiteral("NeueMireloDatei"));
    QCOMPARE(CurrentHelpViewer(), viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(PageOf(viewer->currentPage()), QStringLiteral("neue-datei.html"));
}

// Both patterns only match double-quoted attributes written exactly as "<a href=" and "<a name=",
// so links written any other way are not checked. Every matched href must name one of the pages,
// so a link like "#x" with no page, or a web address, fails here.
void TestHelp::everyLinkLeadsToPageAndAnchor() {
    static const QRegularExpression link(QStringLiteral("<a href=\"([^\"]*)\""));
    static const QRegularExpression anchor(QStringLiteral("<a name=\"([^\"]*)\""));
    const QStringList pages = AllPages();
    QVERIFY(pages.contains(QStringLiteral("inhalt.html")));
    for (const QString& page : pages) {
        const QString html = ReadPage(page);
        QVERIFY2(html.contains(QStringLiteral("<title>")), qPrintable(page));
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QString href = it.next().captured(1);
            // Splits at the first '#': "export.html#x" gives target "export.html" and fragment
            // "x"; with no '#' the fragment is empty and only the page is checked.
            const QString target = href.section(QLatin1Char('#'), 0, 0);
            const QString fragment = href.section(QLatin1Char('#'), 1);
            const QString where = page + QStringLiteral(" -> ") + href;
            QVERIFY2(pages.contains(target), qPrintable(where));
            if (fragment.isEmpty()) continue;
            QStringList names;
            // The anchor must be declared in the target page, not in the page that holds the link.
            for (auto a = anchor.globalMatch(ReadPage(target)); a.hasNext();)
                names << a.next().captured(1);
            QVERIFY2(names.contains(fragment), qPrintable(where));
        }
    }
    // The index lists its keywords with their pages.
    const auto keywords = HelpKeywords();
    QVERIFY(keywords.size() > 20);
    for (const auto& [word, target] : keywords) {
        QVERIFY(!word.isEmpty());
        QCOMPARE(HelpPageForCommand(HELP_KEY, word), target);
    }
}

void TestHelp::everyPageIsReachable() {
    // Every page can be reached from the contents, directly or through the index.
    const QString contents = ReadPage(QStringLiteral("inhalt.html"));
    const QStringList pages = AllPages();
    // Nothing to check would prove nothing: the pages must be there.
    QVERIFY2(contents.contains(QStringLiteral("<title>")), "no contents page");
    // Requires the index and more than two pages, so an empty or nearly empty resource folder
    // cannot pass the loop below.
    QVERIFY2(pages.contains(QStringLiteral("index.html")) && pages.size() > 2,
             qPrintable(pages.join(' ')));
    for (const QString& page : pages) {
        if (page == QLatin1String("inhalt.html")) continue;
        // This is a substring test, so a link with an anchor after the file name also counts as
        // reaching the page.
        QVERIFY2(contents.contains(QStringLiteral("href=\"") + page), qPrintable(page));
    }
}

// Each named topic and context 1 must resolve to a file that exists among the pages.
void TestHelp::namedTopicsHavePages() {
    const QStringList topics = {"Inhalt",    "Index",           "Hauptfenster", "Datensatz",
                                "Antworten", "Schwierigkeit",   "Navigation",   "Dateien",
                                "Export",    "NeueMireloDatei", "Kommandozeile"};
    const QStringList pages = AllPages();
    for (const QString& topic : topics) {
        const QString page = HelpPageForTopic(topic);
        QVERIFY2(pages.contains(page), qPrintable(topic + QStringLiteral(" -> ") + page));
    }
    QVERIFY(pages.contains(HelpPageForContext(1)));
}

// The pages share one style sheet; each page as shown, and the viewer's own page, must
// have its headings in the help's colour.
void TestHelp::everyPageHasTheCommonLook() {
    const QColor headingColour(QStringLiteral("#1f3f6f"));
    // Takes the text colour of the first heading block; a document without headings gives an
    // invalid colour, which fails the compare.
    auto headingColourOf = [](QTextBrowser* browser) {
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
            if (block.blockFormat().headingLevel() > 0)
                return block.charFormat().foreground().color();
        return QColor();
    };
    HelpCommand(HELP_CONTENTS);
    HelpViewer* viewer = CurrentHelpViewer();
    for (const QString& page : AllPages()) {
        // Pages are loaded by their name under the current help book's page root, the same way the
        // viewer resolves its own links.
        viewer->browser()->setSource(QUrl(CurrentHelpBook().pageRoot + page));
        QVERIFY2(!viewer->showingNotFound(), qPrintable(page));
        QCOMPARE(headingColourOf(viewer->browser()), headingColour);
    }
    // The viewer's own not-found page must use the same heading colour as the pages.
    HelpJump(QStringLiteral("Gibtsnicht"));
    QVERIFY(viewer->showingNotFound());
    QCOMPARE(headingColourOf(viewer->browser()), headingColour);
}

// Creates the application object the widgets need; the moc include is required because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
