/*
 * Shows the application's help pages, taken from the HelpBook installed with SetHelpBook, in one
 * shared HelpViewer window. HelpCommand, HelpContext and HelpJump pass the file name set by
 * SetHelpFile to the installed HelpSystem, or to RealHelp when none is installed. RealHelp turns
 * the request into a page of the book and shows it; when the file isn't the book's or the page is
 * missing, it shows a "not found" page instead. The viewer is created on the first request. Its
 * HelpBrowser checks each link before following it and hands web and mail links to ShellOpen. On a
 * language change the viewer shows the current page again under the new book's root.
 */
#include "platform/Help.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QVBoxLayout>

#include "platform/ErrorHandler.h"
#include "platform/HelpViewer.h"
#include "platform/Shell.h"

namespace platform {

namespace {

// The book that every page lookup uses; SetHelpBook replaces it whole.
HelpBook g_book;
QString g_helpFile;
// Not owned; null means RealHelp.
HelpSystem* g_system = nullptr;
// Turns null by itself when the viewer widget is destroyed, so the next request creates a new
// viewer.
QPointer<HelpViewer> g_viewer;

// The file behind a page's address: "qrc:/help/x.html" -> ":/help/x.html".
QString LocalPath(const QUrl& url) {
    if (url.scheme() == QLatin1String("qrc")) return QLatin1Char(':') + url.path();
    // For other schemes this is toLocalFile's result, which is empty for anything but file URLs,
    // so such pages never count as existing.
    return url.toLocalFile();
}

QUrl PageUrl(const QString& page) {
    // Relative pages resolve against the book's root: root "qrc:/help/de/" and "a.html" give
    // "qrc:/help/de/a.html". Without the trailing '/', the root's last segment would be replaced
    // instead.
    return QUrl(g_book.pageRoot).resolved(QUrl(page));
}

// Uses the same context as the QT_TRANSLATE_NOOP marks here, so their translations are found.
QString ViewerText(const char* text) {
    return QCoreApplication::translate("platform::HelpViewer", text);
}

}  // namespace

// The source is translated first and filled in afterwards: "Hilfekontext %1" with argument "42"
// becomes "Hilfekontext 42". A translation without %1 is shown as it stands.
QString MissingHelp::text() const {
    if (!source) return {};
    const QString text = ViewerText(source);
    return text.contains(QLatin1String("%1")) ? text.arg(argument) : text;
}

namespace {

bool PageExists(const QString& page) {
    // The file behind the resolved URL is checked; a fragment in the page is not part of that
    // path.
    return QFile::exists(LocalPath(PageUrl(page)));
}

// One look for every page, the viewer's own "not found" page included.
QString PageStyleSheet() {
    // An unset or unreadable sheet gives an empty one, which drops any earlier default style.
    QFile file(g_book.styleSheet);
    return !g_book.styleSheet.isEmpty() && file.open(QIODevice::ReadOnly)
               ? QString::fromUtf8(file.readAll())
               : QString();
}

QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// Whether the help file named is the one the book stands for.
bool IsOurHelpFile(const QString& helpFile) {
    // Only the name counts, whichever separator the folder was written with.
    const QString name = helpFile.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
    // A book without a file name matches no help file, not even an empty name.
    return !g_book.fileName.isEmpty() && name.compare(g_book.fileName, Qt::CaseInsensitive) == 0;
}

// Each request becomes a page of the book plus a description of what was asked for, and the "not
// found" page names that description when the page is missing.
class RealHelp : public HelpSystem {
public:
    void helpCommand(const QString& helpFile, int command, const QString& data) override {
        show(helpFile, HelpPageForCommand(command, data),
             {QT_TRANSLATE_NOOP("platform::HelpViewer", "Hilfebefehl %1"),
              QString::number(command)});
    }
    void helpContext(const QString& helpFile, int context) override {
        show(helpFile, HelpPageForContext(context),
             {QT_TRANSLATE_NOOP("platform::HelpViewer", "Hilfekontext %1"),
              QString::number(context)});
    }
    void helpJump(const QString& helpFile, const QString& topic) override {
        show(helpFile, HelpPageForTopic(topic),
             {QT_TRANSLATE_NOOP("platform::HelpViewer", "Hilfethema \u201E%1\u201C"), topic});
    }

private:
    static void show(const QString& helpFile, const QString& page, const MissingHelp& what) {
        // Created on first use as a window without a parent.
        if (!g_viewer) g_viewer = new HelpViewer;
        // A help file other than the book's gets a "not found" page that names the file, or says
        // none was given, whatever was asked for.
        if (!IsOurHelpFile(helpFile)) {
            g_viewer->showNotFound(
                helpFile.isEmpty() ? MissingHelp{QT_TRANSLATE_NOOP("platform::HelpViewer",
                                                                   "Hilfedatei (keine angegeben)"),
                                                 {}}
                                   : MissingHelp{QT_TRANSLATE_NOOP("platform::HelpViewer",
                                                                   "Hilfedatei \u201E%1\u201C"),
                                                 helpFile});
        } else if (page.isEmpty() || !PageExists(page)) {
            g_viewer->showNotFound(what);
        } else {
            g_viewer->showPage(page);
        }
    }
};

HelpSystem& System() {
    static RealHelp real;
    // An installed HelpSystem takes precedence over the real one.
    return g_system ? *g_system : real;
}

}  // namespace

void SetHelpBook(const HelpBook& book) {
    g_book = book;
    // An open viewer gets the new sheet at once; the page it shows is not reloaded here.
    if (g_viewer) g_viewer->browser()->document()->setDefaultStyleSheet(PageStyleSheet());
}

const HelpBook& CurrentHelpBook() {
    return g_book;
}

QList<QPair<QString, QString>> HelpKeywords() {
    QList<QPair<QString, QString>> keywords;
    // No index page, or one that can't be read, gives no keywords.
    if (g_book.indexPage.isEmpty()) return keywords;
    QFile file(LocalPath(PageUrl(g_book.indexPage)));
    if (!file.open(QIODevice::ReadOnly)) return keywords;
    const QString html = QString::fromUtf8(file.readAll());
    // Only links written exactly as <a href="...">text</a> count; another attribute, or markup
    // inside the text, keeps a link out. Each match gives the trimmed text and the href, and the
    // file is read again on every call.
    static const QRegularExpression link(
        QStringLiteral("<a href=\"([^\"#]+(?:#[^\"]*)?)\">([^<]+)</a>"));
    for (auto it = link.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        keywords.append({m.captured(2).trimmed(), m.captured(1)});
    }
    return keywords;
}

QString HelpPageForCommand(int command, const QString& data) {
    switch (command) {
        case HELP_CONTENTS:
            return g_book.contentsPage;
        // The keyword is trimmed and compared without regard to case, and the first matching link
        // wins. No keyword or no match gives the index page.
        case HELP_KEY: {
            const QString keyword = data.trimmed();
            if (!keyword.isEmpty()) {
                for (const auto& [word, page] : HelpKeywords())
                    if (word.compare(keyword, Qt::CaseInsensitive) == 0) return page;
            }
            return g_book.indexPage;
        }
        default:
            // Any other command gives an empty page, which show turns into the "not found" page.
            return QString();
    }
}

QString HelpPageForContext(int context) {
    // The first entry with the number wins; none gives an empty page.
    for (const auto& [number, page] : g_book.contexts)
        if (number == context) return page;
    return QString();
}

QString HelpPageForTopic(const QString& topic) {
    // The topic is trimmed and compared without regard to case; the first match wins.
    for (const auto& [name, page] : g_book.topics)
        if (name.compare(topic.trimmed(), Qt::CaseInsensitive) == 0) return page;
    return QString();
}

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    // With this off, every clicked link passes through doSetSource and its checks.
    setOpenExternalLinks(false);
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    // A clicked link comes here straight from the event loop.
    RunCommand([&] {
        const QString scheme = name.scheme();
        // Web and mail links open outside the viewer, and the browser keeps its page.
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
            scheme == QLatin1String("mailto")) {
            ShellOpen(window(), name.toString());
            return;
        }
        // A relative link resolves against the page shown, so the file checked is the one the link
        // points to.
        const QUrl resolved =
            source().isValid() && name.isRelative() ? source().resolved(name) : name;
        // A link with an empty path, such as a jump within the page, skips the existence check.
        if (!name.path().isEmpty() && !QFile::exists(LocalPath(resolved))) {
            showNotFound(
                {QT_TRANSLATE_NOOP("platform::HelpViewer", "Seite \u201E%1\u201C"), name.path()});
            return;
        }
        // Cleared before loading, so a page loaded after a "not found" page is no longer rebuilt
        // as one on a language change.
        notFound_ = false;
        QTextBrowser::doSetSource(name, type);
    });
}

void HelpBrowser::showNotFound(const MissingHelp& what) {
    notFound_ = true;
    // Leave the source as it was so "back" still leads somewhere sensible.
    notFoundWhat_ = what;
    // All four values are HTML-escaped. %3 and %4 are links to the book's contents and index
    // pages, and those links come back through doSetSource.
    setHtml(ViewerText(QT_TRANSLATE_NOOP("platform::HelpViewer",
                                         "<html><head><title>Nicht gefunden</title></head><body>"
                                         "<h2>Nicht gefunden</h2>"
                                         "<p>%1 ist in der Hilfe zu %2 nicht vorhanden.</p>"
                                         "<p>Weiter mit dem <a href=\"%3\">Inhalt</a> oder dem "
                                         "<a href=\"%4\">Stichwortverzeichnis</a>.</p>"
                                         "</body></html>"))
                .arg(Escaped(what.text()), Escaped(ApplicationTitle()),
                     Escaped(PageUrl(g_book.contentsPage).toString()),
                     Escaped(PageUrl(g_book.indexPage).toString())));
}

// The viewer is its own window even when it is given a parent.
HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    resize(560, 480);

    auto* contents = contents_ = new QPushButton(this);
    auto* index = index_ = new QPushButton(this);
    back_ = new QPushButton(this);
    forward_ = new QPushButton(this);
    // ShowTexts sets all four buttons, so it may run only after they exist.
    ShowTexts();
    contents->setObjectName(QStringLiteral("HelpContentsButton"));
    index->setObjectName(QStringLiteral("HelpIndexButton"));
    back_->setObjectName(QStringLiteral("HelpBackButton"));
    forward_->setObjectName(QStringLiteral("HelpForwardButton"));
    // Back and forward start disabled; the browser's availability signals switch them on and off.
    back_->setEnabled(false);
    forward_->setEnabled(false);

    browser_ = new HelpBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->document()->setDefaultStyleSheet(PageStyleSheet());

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(index);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    // Each button handler runs inside RunCommand, like every command handler.
    connect(contents, &QPushButton::clicked, this,
            [this] { RunCommand([this] { showPage(g_book.contentsPage); }); });
    connect(index, &QPushButton::clicked, this,
            [this] { RunCommand([this] { showPage(g_book.indexPage); }); });
    connect(back_, &QPushButton::clicked, this,
            [this] { RunCommand([this] { browser_->backward(); }); });
    connect(forward_, &QPushButton::clicked, this,
            [this] { RunCommand([this] { browser_->forward(); }); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
}

void HelpViewer::ShowTexts() {
    setWindowTitle(tr("%1 - Hilfe").arg(ApplicationTitle()));
    contents_->setText(tr("&Inhalt"));
    index_->setText(tr("In&dex"));
    back_->setText(tr("&Zurück"));
    forward_->setText(tr("&Weiter"));
}

void HelpViewer::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ShowTexts();
        // The same page in the language of the book now installed; the way back led
        // through pages of the other language, so it starts anew.
        const QString shown = browser_->source().toString();
        // A "not found" page is rebuilt from the description it kept, now in the new language.
        if (browser_->showingNotFound()) {
            browser_->clearHistory();
            browser_->showNotFound(browser_->notFoundWhat());
        } else if (g_book.pageRoot != pageRoot_ && !pageRoot_.isEmpty() &&
                   shown.startsWith(pageRoot_)) {
            browser_->clearHistory();
            // Example: old root "qrc:/help/de/", page shown "qrc:/help/de/a.html" and new root
            // "qrc:/help/en/" load "qrc:/help/en/a.html".
            browser_->setSource(QUrl(g_book.pageRoot + shown.mid(pageRoot_.size())));
        }
        // Updated even when nothing was reloaded, so the next change compares against the book
        // installed now.
        pageRoot_ = g_book.pageRoot;
    }
    QWidget::changeEvent(event);
}

void HelpViewer::showPage(const QString& page) {
    // Remembers the root the page came from; changeEvent needs it to map the page into another
    // book.
    pageRoot_ = g_book.pageRoot;
    browser_->setSource(PageUrl(page));
    bringUp();
}

void HelpViewer::showNotFound(const MissingHelp& what) {
    browser_->showNotFound(what);
    bringUp();
}

void HelpViewer::bringUp() {
    // The title is set again each time, since the application title may have changed after the
    // viewer was built.
    setWindowTitle(tr("%1 - Hilfe").arg(ApplicationTitle()));
    // A viewer left minimised or behind another window comes to the front again.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

HelpViewer* CurrentHelpViewer() {
    // Null before the first help request and once the viewer is destroyed.
    return g_viewer;
}

HelpSystem* SetHelpSystem(HelpSystem* system) {
    // Gives back the previous system so it can be restored.
    HelpSystem* previous = g_system;
    g_system = system;
    return previous;
}

void SetHelpFile(const QString& name) {
    g_helpFile = name;
}

QString HelpFile() {
    return g_helpFile;
}

void HelpCommand(int command, const QString& data) {
    // Each request carries the file name set last by SetHelpFile, which is empty when none was
    // set.
    System().helpCommand(g_helpFile, command, data);
}

void HelpContext(int context) {
    System().helpContext(g_helpFile, context);
}

void HelpJump(const QString& topic) {
    System().helpJump(g_helpFile, topic);
}

}  // namespace platform
