#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "platform/Shell.h"

namespace platform::testing {

struct ShellRequest {
    QPointer<QWidget> owner;
    QString address;
};

// A shell for tests: records every request to open an address and opens nothing.
// Installs itself when made and puts the previous shell back when destroyed.
class RecordingShell : public Shell {
public:
    RecordingShell();
    ~RecordingShell() override;
    RecordingShell(const RecordingShell&) = delete;
    RecordingShell& operator=(const RecordingShell&) = delete;

    std::vector<ShellRequest> opened;

    void open(QWidget* owner, const QString& address) override;

private:
    Shell* previous_;
};

}  // namespace platform::testing
