/*
 * Runs a program through the shell with every argument single-quoted, sends its standard output
 * and error to the files .out and .err in the given folder, reads both back and deletes them, so
 * two runs in one folder must not overlap.
 */
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../questions/TestFiles.h"

// borvan-cli run with its output caught in files of the given folder.
struct Result {
    int exitCode;
    std::string out;
    std::string err;
};

// Closes the quote, adds an escaped quote and reopens it for each quote inside, so it's becomes
// 'it'\''s' and the shell passes the text unchanged.
inline std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline Result RunProgram(const std::string& program, const TempDir& dir,
                         const std::vector<std::string>& args) {
    std::string command = Quote(program);
    for (const auto& arg : args) (command += ' ') += Quote(arg);
    command += " >" + Quote(dir / ".out") + " 2>" + Quote(dir / ".err");
    const int status = std::system(command.c_str());
    // Any end other than a normal exit, such as a signal, gives -1 here.
    Result result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(dir / ".out"),
                  ReadBytes(dir / ".err")};
    ::unlink((dir / ".out").c_str());
    ::unlink((dir / ".err").c_str());
    return result;
}

inline Result RunCli(const TempDir& dir, const std::vector<std::string>& args) {
    return RunProgram(BORVAN_CLI, dir, args);
}
