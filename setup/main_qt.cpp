// The setup launcher for Linux and other systems with Qt. It has no window of its own and
// no command-line options: everything comes from "setup.dat" in the working directory.
#include <QApplication>

#include "PosixSetupFile.h"
#include "QtLauncherSystem.h"

int main(int, char** argv) {
    // Qt gets the program name only: the launcher takes no options, not even Qt's.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    setup::PosixSetupFile file;
    setup::QtLauncherSystem system;
    setup::RunSetup(file, system);
    return system.exitCode();
}
