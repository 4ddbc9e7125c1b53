// The setup launcher for Linux and other systems with Qt. It has no window of its own and
// no command-line options: everything comes from "setup.dat" in the working directory.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "PosixSetupFile.h"
#include "QtLauncherSystem.h"

int main(int, char** argv) {
    // Qt gets the program name only: the launcher takes no options, not even Qt's.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    // The message box's buttons speak the system's language, as the system's own boxes do.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    // Its own question in English or French; German, the language of its texts, otherwise.
    QTranslator setupTranslator;
    if (setupTranslator.load(QLocale(), QStringLiteral("setup"), QStringLiteral("_"),
                             QStringLiteral(":/i18n")))
        QApplication::installTranslator(&setupTranslator);
    setup::PosixSetupFile file;
    setup::QtLauncherSystem system;
    setup::RunSetup(file, system);
    return system.exitCode();
}
