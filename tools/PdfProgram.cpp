/*
 * Checks the pdf arguments and then replaces this process with the separate drawing program
 * installed beside the tool. The arguments are passed on unchanged.
 */
#include "tools/PdfProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "tools/FindCommand.h"
#include "tools/Installed.h"
#include "tools/PdfArguments.h"

int StartPdfProgram(const std::vector<std::string>& args) {
    if (!ParsePdfArguments(args)) return kWrongUsage;

    const std::filesystem::path program = Installed(BORVAN_PDF_PROGRAM);

    std::vector<std::string> words{program.string()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers point into words, which must stay alive until execv.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // Buffered output would be lost when execv replaces the process image, so every stream is
    // flushed first.
    std::cout.flush();
    std::fflush(nullptr);
    ::execv(argv[0], argv.data());
    // Only reached when the program could not be started.
    const int error = errno;
    throw std::runtime_error(program.string() + ": " +
                             (error == ENOENT
                                  ? "Programm für PDF-Dateien nicht gefunden (borvan neu "
                                    "installieren)"
                                  : "Programm für PDF-Dateien kann nicht gestartet werden"));
}
