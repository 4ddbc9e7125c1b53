#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// What the editor's command line asks for. Read from the program's own arguments before
// Qt sees them, so that Qt's options ("-reverse", "-style") are the editor's unknown switches
// like any other.
struct StartRequest {
    enum class Step { HelpContents, Usage };
    // The help contents and the usage message, in the order of the arguments that ask.
    std::vector<Step> steps;
    bool hiddenMode = false;        // "-blip": RAF files may be loaded
    bool convertRequested = false;  // "-k": read by nothing
    QString file;                   // loaded after the steps; empty for none

    friend bool operator==(const StartRequest&, const StartRequest&) = default;
};

// Reads the arguments (without the program's name) in turn: "-h" and "-?" ask for the help
// contents, "-k" and "-blip" set their flags (in any letter case), the first argument that
// names an existing file ends the scan, anything else asks for the usage message. A name
// may also be a "file:" URI, which is decoded. isFile tells whether a path names a file.
StartRequest ParseCommandLine(const QStringList& arguments,
                              const std::function<bool(const QString&)>& isFile);
// The same, with the file system telling what is a file.
StartRequest ParseCommandLine(const QStringList& arguments);

// The program's arguments after its name, decoded from the system's encoding.
QStringList ProgramArguments(int argc, const char* const* argv);
