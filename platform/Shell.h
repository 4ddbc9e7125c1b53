#pragma once

#include <QString>

class QWidget;

namespace platform {

// Asks the desktop to open address (verb "Open"). The result is not reported.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void open(QWidget* owner, const QString& address) = 0;
};

Shell* SetShell(Shell* shell);  // nullptr restores the real one
void ShellOpen(QWidget* owner, const QString& address);

}  // namespace platform
