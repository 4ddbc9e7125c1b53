#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "about/About.h"
#include "editor/BorvanFrm.h"
#include "editor/HelpTopics.h"
#include "editor/Icons.h"
#include "platform/ErrorHandler.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program speaks German throughout, so Qt's own dialogs (the file dialogs, the
    // edits' context texts) do too, whatever the system's language.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    platform::SetApplicationTitle(QStringLiteral("Borvan für Mirelo"));
    BorvanHelp::Install();
    QApplication::setWindowIcon(BorvanIcons::ApplicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral(BORVAN_APP_ID));

    // The main window reads the command line while it is made.
    TBorvanFrm mainWindow(QApplication::arguments().mid(1));
    // The About box lives, hidden, for the whole run.
    AboutBox = new TAboutBox(&mainWindow);
    AboutBox->hide();

    // The program ends with its main window, also while the help viewer is still open.
    QObject::connect(&mainWindow, &TBorvanFrm::Closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    mainWindow.show();
    return QApplication::exec();
}
