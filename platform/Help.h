#pragma once

#include <QString>

class QWidget;

namespace platform {

// Help commands, with the values the editor's requests have always carried.
inline constexpr int HELP_CONTEXT = 0x0001;
inline constexpr int HELP_CONTENTS = 0x0003;
inline constexpr int HELP_KEY = 0x0101;

// The help system: contents, the keyword index, context numbers and named topics of
// the application's help file. The real one shows the built-in help pages in a small
// viewer window; tests install a recording one.
class HelpSystem {
public:
    virtual ~HelpSystem() = default;
    // command HELP_CONTENTS (data ignored), HELP_KEY (data = keyword; empty gives the index)
    virtual void helpCommand(const QString& helpFile, int command, const QString& data) = 0;
    virtual void helpContext(const QString& helpFile, int context) = 0;
    virtual void helpJump(const QString& helpFile, const QString& topic) = 0;
};

HelpSystem* SetHelpSystem(HelpSystem* system);  // nullptr restores the real one

void SetHelpFile(const QString& name);  // "Borvan.hlp"
QString HelpFile();

// The application's help command. None of them reports a result.
void HelpCommand(int command, const QString& data = QString());
void HelpContext(int context);
void HelpJump(const QString& topic);

}  // namespace platform
