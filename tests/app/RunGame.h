#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

// Runs the built runway program with `args`; its exit code and everything it printed.
namespace runway_binary {

struct Outcome {
    int code;
    std::string output;
};

inline Outcome RunGame(const std::string& args) {
    const std::string command = std::string(RUNWAY_GAME_BINARY) + " " + args + " 2>&1";
    Outcome out{0, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "popen failed"};
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) out.output += buffer;
    const int status = pclose(pipe);
    out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

} // namespace runway_binary
