#pragma once

#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

class QPushButton;

namespace platform {

// Which page of the help book a request shows: a file name under its page root, or empty
// when the request names nothing the book has. A keyword that the index doesn't list gives
// the index.
QString HelpPageForCommand(int command, const QString& data);
QString HelpPageForContext(int context);
QString HelpPageForTopic(const QString& topic);
// The keywords of the book's index page and the page (with anchor) each one leads to.
QList<QPair<QString, QString>> HelpKeywords();

// What a "not found" page says is missing, kept as its source text (translation context
// "platform::HelpViewer") and the argument for its %1, so that it follows a change of language.
struct MissingHelp {
    const char* source = nullptr;
    QString argument;
    // In the current language.
    QString text() const;
};

// The text pane of the help viewer: shows the book's pages, its own "not found" page for
// a link to a page that isn't there, and hands web addresses to the shell.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);
    void showNotFound(const MissingHelp& what);
    bool showingNotFound() const { return notFound_; }
    // What the "not found" page shown last says is missing.
    const MissingHelp& notFoundWhat() const { return notFoundWhat_; }

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    bool notFound_ = false;
    MissingHelp notFoundWhat_;
};

// The small help window: a row of buttons (contents, index, back, forward) over the pages.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows a page of the book (file name under its page root) and brings the window up.
    void showPage(const QString& page);
    // Shows the viewer's own page saying that what was asked for isn't there.
    void showNotFound(const MissingHelp& what);

    HelpBrowser* browser() const { return browser_; }
    QUrl currentPage() const { return browser_->source(); }
    bool showingNotFound() const { return browser_->showingNotFound(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void bringUp();
    void ShowTexts();
    HelpBrowser* browser_;
    QPushButton* contents_;
    QPushButton* index_;
    QPushButton* back_;
    QPushButton* forward_;
    // The book's page root when the page shown was chosen: a change of language shows
    // the page of the same name under the new one.
    QString pageRoot_;
};

// The real help system's window; nullptr until the first request has made it.
HelpViewer* CurrentHelpViewer();

}  // namespace platform
