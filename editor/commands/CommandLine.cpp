/*
 * Turns the program's raw arguments into a StartRequest. ProgramArguments decodes argv after the
 * program's name. ParseCommandLine then walks the arguments in order and stops at the first one
 * that names a file. The file test is passed in, so parsing can run without a file system.
 */
#include "editor/commands/CommandLine.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "questions/AsciiText.h"

namespace {

// A "file:" URI as a desktop passes it (%u) names the local file it decodes to.
QString LocalName(const QString& argument) {
    // Only arguments beginning with "file:" in any case are parsed as URLs. One that does not
    // decode to a local file is kept as written.
    if (!argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) return argument;
    const QUrl url(argument);
    return url.isValid() && url.isLocalFile() ? url.toLocalFile() : argument;
}

}  // namespace

StartRequest ParseCommandLine(const QStringList& arguments,
                              const std::function<bool(const QString&)>& isFile) {
    StartRequest request;
    for (const QString& argument : arguments) {
        // Lowercased first, so "-BLIP" and "-K" match too.
        const std::string p = LowerAscii(argument.toStdString());
        if (p == "-h" || p == "-?") {
            request.steps.push_back(StartRequest::Step::HelpContents);
        } else if (p == "-k") {
            request.convertRequested = true;
        } else if (p == "-blip") {
            request.hiddenMode = true;
        } else if (const QString name = LocalName(argument); !name.isEmpty() && isFile(name)) {
            request.file = name;
            break;
        } else {
            // Each unknown argument adds its own Usage step, so two unknown switches give two
            // usage messages.
            request.steps.push_back(StartRequest::Step::Usage);
        }
    }
    return request;
}

StartRequest ParseCommandLine(const QStringList& arguments) {
    return ParseCommandLine(arguments,
                            [](const QString& name) { return QFileInfo(name).isFile(); });
}

QStringList ProgramArguments(int argc, const char* const* argv) {
    QStringList arguments;
    // Starts at 1 to skip the program's name.
    for (int i = 1; i < argc; ++i) arguments << QFile::decodeName(argv[i]);
    return arguments;
}
