/*
 * Records help requests for tests instead of showing them. The constructor installs the object
 * through SetHelpSystem and keeps the system it replaced, which the destructor puts back, so
 * nested recorders must end in reverse order of creation.
 */
#include "platform/testing/RecordingHelp.h"

#include <QByteArray>

namespace platform::testing {

char* toString(const HelpRequest& request) {
    QString text;
    switch (request.kind) {
        case HelpRequestKind::Command:
            // The command number is written as at least four hex digits, zero-padded: HELP_KEY
            // prints as 0x0101 and HELP_CONTENTS as 0x0003.
            text = QStringLiteral("command(%1, 0x%2, \"%3\")")
                       .arg(request.helpFile)
                       .arg(request.number, 4, 16, QLatin1Char('0'))
                       .arg(request.text);
            break;
        case HelpRequestKind::Context:
            text = QStringLiteral("context(%1, %2)").arg(request.helpFile).arg(request.number);
            break;
        case HelpRequestKind::Jump:
            text = QStringLiteral("jump(%1, \"%2\")").arg(request.helpFile, request.text);
            break;
    }
    // QTest frees the returned copy with delete[], which matches qstrdup's allocation.
    return qstrdup(text.toUtf8().constData());
}

RecordingHelp::RecordingHelp() : previous_(SetHelpSystem(this)) {}

RecordingHelp::~RecordingHelp() {
    SetHelpSystem(previous_);
}

void RecordingHelp::helpCommand(const QString& helpFile, int command, const QString& data) {
    requests.push_back(HelpRequest::command(helpFile, command, data));
}

void RecordingHelp::helpContext(const QString& helpFile, int context) {
    requests.push_back(HelpRequest::context(helpFile, context));
}

void RecordingHelp::helpJump(const QString& helpFile, const QString& topic) {
    requests.push_back(HelpRequest::jump(helpFile, topic));
}

}  // namespace platform::testing
