#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QWidget;

namespace platform {

// Help commands, with the values the editor's requests have always carried.
inline constexpr int HELP_CONTEXT = 0x0001;
inline constexpr int HELP_CONTENTS = 0x0003;
inline constexpr int HELP_KEY = 0x0101;

// What the application's help file stands for: its pages, given by the application. The
// real help system shows them in a small viewer window; a request naming another help file
// shows the viewer's "not found" page.
struct HelpBook {
    QString fileName;      // compared without folder and letter case
    QString pageRoot;      // where the pages are, as a URL ending in '/' ("qrc:/x/")
    QString contentsPage;  // page names are relative to pageRoot
    QString indexPage;     // its links are the keywords, each with the page it leads to
    QString styleSheet;    // file of the look of every page, the viewer's own too
    QList<QPair<int, QString>> contexts;    // context number -> page
    QList<QPair<QString, QString>> topics;  // topic (any letter case) -> page
};

// The book the real help system shows; none until the application sets one.
void SetHelpBook(const HelpBook& book);
const HelpBook& CurrentHelpBook();

// The help system: contents, the keyword index, context numbers and named topics of
// the application's help file. The real one shows the book's pages in a small viewer
// window; tests install a recording one.
class HelpSystem {
public:
    virtual ~HelpSystem() = default;
    // command HELP_CONTENTS (data ignored), HELP_KEY (data = keyword; empty gives the index)
    virtual void helpCommand(const QString& helpFile, int command, const QString& data) = 0;
    virtual void helpContext(const QString& helpFile, int context) = 0;
    virtual void helpJump(const QString& helpFile, const QString& topic) = 0;
};

HelpSystem* SetHelpSystem(HelpSystem* system);  // nullptr restores the real one

void SetHelpFile(const QString& name);  // the help file the requests name
QString HelpFile();

// The application's help command. None of them reports a result.
void HelpCommand(int command, const QString& data = QString());
void HelpContext(int context);
void HelpJump(const QString& topic);

}  // namespace platform
