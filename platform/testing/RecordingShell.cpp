/*
 * Records open requests for tests; the constructor installs it with SetShell and the destructor
 * restores the shell it replaced.
 */
#include "platform/testing/RecordingShell.h"

namespace platform::testing {

RecordingShell::RecordingShell() : previous_(SetShell(this)) {}

RecordingShell::~RecordingShell() {
    SetShell(previous_);
}

void RecordingShell::open(QWidget* owner, const QString& address) {
    opened.push_back({owner, address});
}

}  // namespace platform::testing
