#pragma once

#include <QString>
#include <vector>

#include "platform/Help.h"

namespace platform::testing {

enum class HelpRequestKind { Command, Context, Jump };

// One request to the help system. number is the command (Command) or the context number
// (Context); text is the command's data (Command) or the topic (Jump).
struct HelpRequest {
    HelpRequestKind kind = HelpRequestKind::Command;
    QString helpFile;
    int number = 0;
    QString text;

    static HelpRequest command(const QString& helpFile, int command, const QString& data = {}) {
        return {HelpRequestKind::Command, helpFile, command, data};
    }
    static HelpRequest context(const QString& helpFile, int context) {
        return {HelpRequestKind::Context, helpFile, context, {}};
    }
    static HelpRequest jump(const QString& helpFile, const QString& topic) {
        return {HelpRequestKind::Jump, helpFile, 0, topic};
    }
    friend bool operator==(const HelpRequest&, const HelpRequest&) = default;
};

// For QCOMPARE's failure messages (found by argument-dependent lookup).
char* toString(const HelpRequest& request);

// A help system for tests: records every request and shows nothing. Installs itself when
// made and puts the previous help system back when destroyed.
//
//   platform::testing::RecordingHelp help;
//   ... press F1 ...
//   QCOMPARE(help.requests.back(), HelpRequest::context("Borvan.hlp", 1));
class RecordingHelp : public HelpSystem {
public:
    RecordingHelp();
    ~RecordingHelp() override;
    RecordingHelp(const RecordingHelp&) = delete;
    RecordingHelp& operator=(const RecordingHelp&) = delete;

    std::vector<HelpRequest> requests;

    void helpCommand(const QString& helpFile, int command, const QString& data) override;
    void helpContext(const QString& helpFile, int context) override;
    void helpJump(const QString& helpFile, const QString& topic) override;

private:
    HelpSystem* previous_;
};

}  // namespace platform::testing
