/*
 * Hands the help menu's commands to the platform help system, opens the web page only after the
 * user confirms, and shows the About box. It also replays the start steps the command line asked
 * for. The functions share no state. ShowStartSteps runs the requested steps in their order, so
 * each step gives its own output.
 */
#include "editor/commands/HelpCommands.h"

#include <QCoreApplication>
#include <QString>

#include "about/About.h"
#include "about/WebPage.h"
#include "editor/commands/CommandLine.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/Shell.h"

namespace HelpCommands {

namespace {

// The text goes through translate on every call, so it follows whatever language is active when it
// is shown.
QString UsageMessage() {
    return QCoreApplication::translate("HelpCommands",
                                       "Ungültiger Kommandozeilenparameter\r"
                                       "Gültige Syntax:   BORVAN   [Optionen]   [DateiName]\r\r"
                                       "[ Dateiname ] : Öffnet die Datei\r"
                                       "-h :    ruft die Hilfe zu Borvan auf\r"
                                       "-k :    konvertiert Datei von .DAT -> .RAF");
}

}  // namespace

void Contents() {
    platform::HelpCommand(platform::HELP_CONTENTS);
}

void Search() {
    platform::HelpCommand(platform::HELP_KEY, QString());
}

void Context() {
    platform::HelpContext(1);
}

void OfferWebPage(QWidget* parent) {
    const platform::ModalResult answer = platform::MessageDlg(
        QCoreApplication::translate("HelpCommands",
                                    "Möchten Sie sich jetzt über Ihren lokalen Provider\r"
                                    "mit der Borvan-Webseite verbinden?"),
        platform::MsgType::Confirmation, platform::mbYes | platform::mbNo);
    // Any answer other than Yes opens nothing.
    if (answer == platform::ModalResult::Yes)
        platform::ShellOpen(parent, QString::fromLatin1(BorvanWebPageAddress));
}

void About() {
    // With a null AboutBox the command does nothing.
    if (AboutBox) platform::ShowModal(*AboutBox);
}

void ShowStartSteps(const StartRequest& request) {
    for (StartRequest::Step step : request.steps) {
        // Every step other than HelpContents counts as a bad argument and shows the usage text, so
        // two such steps show it twice.
        if (step == StartRequest::Step::HelpContents)
            Contents();
        else
            platform::MessageDlg(UsageMessage(), platform::MsgType::Error, platform::mbCancel);
    }
}

}  // namespace HelpCommands
