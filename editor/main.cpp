#include <QApplication>

#include "about/About.h"
#include "editor/BorvanFrm.h"
#include "editor/commands/CommandLine.h"
#include "editor/commands/FileCommands.h"
#include "editor/document/QuestionDocument.h"
#include "editor/language/ErrorMessages.h"
#include "editor/language/LanguageChoice.h"
#include "editor/language/Names.h"
#include "editor/widgets/Icons.h"
#include "platform/ErrorHandler.h"

int main(int argc, char** argv) {
    // The command line is the editor's own: Qt sees none of it, so "-reverse" or "-style"
    // are unknown switches like any other, and "-style name" does not swallow the name.
    const StartRequest request = ParseCommandLine(ProgramArguments(argc, argv));
    // A large file named here is read while Qt starts and the window is made.
    FileReadAhead readAhead = FileCommands::ReadAhead(request);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // Where the settings are kept: $XDG_CONFIG_HOME/Borvan/borvan.conf on Linux.
    QCoreApplication::setOrganizationName(QStringLiteral("Borvan"));
    QCoreApplication::setApplicationName(QStringLiteral("borvan"));
    // The system's language, German unless it is English or French; Qt's own dialogs (the
    // file dialogs, the edits' context texts) speak it too. The core's errors are shown in it.
    UseLanguage(SystemLanguage());
    platform::SetMessageTranslator(&TranslatedErrorMessage);
    QApplication::setWindowIcon(BorvanIcons::ApplicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral(BORVAN_APP_ID));

    TBorvanFrm mainWindow;
    // The About box lives, hidden, for the whole run.
    AboutBox = new TAboutBox(&mainWindow);
    AboutBox->hide();

    // The program ends with its main window, also while the help viewer is still open.
    QObject::connect(&mainWindow, &TBorvanFrm::Closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    mainWindow.RestoreSettings();
    mainWindow.show();
    mainWindow.Document().readAhead(std::move(readAhead));
    mainWindow.ApplyCommandLine(request);
    return QApplication::exec();
}
