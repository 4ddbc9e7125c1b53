#include "platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

namespace {

class RealShell : public Shell {
public:
    void open(QWidget*, const QString& address) override {
        // Whether a browser took it is not reported, on purpose: the caller goes on either way.
        (void)QDesktopServices::openUrl(QUrl(address));
    }
};

Shell* g_shell = nullptr;

}  // namespace

Shell* SetShell(Shell* shell) {
    Shell* previous = g_shell;
    g_shell = shell;
    return previous;
}

void ShellOpen(QWidget* owner, const QString& address) {
    static RealShell real;
    (g_shell ? *g_shell : static_cast<Shell&>(real)).open(owner, address);
}

}  // namespace platform
