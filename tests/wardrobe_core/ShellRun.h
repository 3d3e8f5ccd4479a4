#pragma once
#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

// Runs a shell command and keeps its exit code and its output (stdout and stderr).
struct ShellRun {
    int exit = -1;
    std::string output;
};

inline ShellRun Shell(const std::string& command) {
    ShellRun r;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), int(buf.size()), pipe))
        r.output += buf.data();
    const int status = pclose(pipe);
    r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
