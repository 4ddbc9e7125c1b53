#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "about/About.h"
#include "editor/BorvanFrm.h"
#include "editor/CommandLine.h"
#include "editor/HelpTopics.h"
#include "editor/Icons.h"
#include "editor/Names.h"
#include "platform/ErrorHandler.h"

int main(int argc, char** argv) {
    // The command line is the editor's own: Qt sees none of it, so "-reverse" or "-style"
    // are unknown switches like any other, and "-style name" does not swallow the name.
    const QStringList arguments = ProgramArguments(argc, argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // The program speaks German throughout, so Qt's own dialogs (the file dialogs, the
    // edits' context texts) do too, whatever the system's language.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    platform::SetApplicationTitle(borvan::ApplicationTitle);
    BorvanHelp::Install();
    QApplication::setWindowIcon(BorvanIcons::ApplicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral(BORVAN_APP_ID));

    TBorvanFrm mainWindow;
    // The About box lives, hidden, for the whole run.
    AboutBox = new TAboutBox(&mainWindow);
    AboutBox->hide();

    // The program ends with its main window, also while the help viewer is still open.
    QObject::connect(&mainWindow, &TBorvanFrm::Closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    mainWindow.show();
    mainWindow.ApplyCommandLine(
        ParseCommandLine(arguments, [](const QString& name) { return QFileInfo(name).isFile(); }));
    return QApplication::exec();
}
