#pragma once

// Whole processes for the benchmarks that measure a program as a user runs it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

// Runs the program with its output to /dev/null (and its input from input, when given) and
// returns the CPU time (user and system) it took, in seconds. Its CPU time, not the wall
// clock, so that other work on the machine does not count; benchmarks of processes report it
// as their (manual) time. An exit code other than those in exitCodes is a failure.
inline double RunToNull(const std::vector<std::string>& args, const std::string& input = {},
                        std::initializer_list<int> exitCodes = {0}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (!input.empty()) posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + args[0]);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    bool expected = false;
    for (const int code : exitCodes)
        expected = expected || (WIFEXITED(status) && WEXITSTATUS(status) == code);
    if (!expected) throw std::runtime_error(args[0] + " failed");
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
