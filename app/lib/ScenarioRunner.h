#pragma once
#include <functional>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "app/lib/GameSession.h"
#include "engine/services/Log.h"

namespace runway {

// Runs a scenario script: a text file of commands, one per line, over simulated frames.
// Blank lines and lines starting with '#' are skipped. Arguments are separated by
// spaces; the last argument of a command takes the rest of the line (so texts may hold
// spaces), and may be wrapped in double quotes to keep leading or trailing spaces.
//
//   load SCENE               load a scene and run one frame
//   wait SECONDS             run frames for that much simulated time (at most an hour)
//   frames N                 run N frames (at most an hour's worth)
//   tap PATH                 tap a node through the pointer (press frame, release frame);
//                            a node scrolled out of its list is scrolled into view first,
//                            and a node off the screen or clipped fails with the reason
//   scroll PATH POSITION     moves the scrolling list at PATH: 0 its start (left or top),
//                            1 its end
//   expect-active PATH       the node exists and is active in the hierarchy
//   expect-inactive PATH     the node is missing or hidden
//   expect-text PATH TEXT    the node's text label shows exactly TEXT
//   expect-log TEXT          a log line so far contains TEXT
//   set-clock ISO            the device clock shows this local time (YYYY-MM-DDTHH:MM:SS)
//   move-clock SECONDS       the device clock moves (may be negative; at most 100 years)
//   set-zone ZONE            the device's time zone: "+14:00", "-12:00" or a zone name
//   set-pref KEY TEXT        writes the stored text under KEY
//   expect-pref KEY TEXT     the stored text under KEY is exactly TEXT ("" for empty)
//   (and the game's own commands: see GameScriptCommands.h)
//
// The first failure stops the run with "FILE:LINE: message".
class ScenarioRunner {
public:
    explicit ScenarioRunner(GameSession& session);
    GameSession& Session() { return m_session; }
    ~ScenarioRunner();

    struct Result {
        bool ok = true;
        std::string message;  // "FILE:LINE: ..." on failure
        int linesRun = 0;
    };
    Result Run(std::istream& in, const std::string& fileName);
    Result RunFile(const std::string& path);
    // Reads the whole script as Run does, runs nothing: the first unknown command or wrong
    // number of arguments fails as it would in Run. `linesRun` counts the commands read.
    Result Check(std::istream& in, const std::string& fileName) const;

    // A command of a later feature: receives the arguments, returns "" or a failure message.
    using Command = std::function<std::string(const std::vector<std::string>& args)>;
    // `arity` counts the arguments; the last one takes the rest of the line.
    void AddCommand(const std::string& name, int arity, Command command);
    // A command whose one argument may be left out (it then receives no argument).
    void AddCommandOptionalArgument(const std::string& name, Command command);

    // Bounds of the built-in commands' numbers: a script plays simulated frames one by one,
    // so a huge count would never end, and the clock's ticks would overflow.
    static constexpr double MaxWaitSeconds = 3600;
    static constexpr double MaxFrames = 3600 * 60;
    static constexpr double MaxClockMoveSeconds = 100.0 * 365.25 * 24 * 3600;
    // Reads a number argument in [min, max] into `out`; returns "" or the message for the
    // failing line ("expected 0 to 3600 seconds, got '1e8'"). For commands of every feature.
    static std::string NumberArg(const std::string& text, double min, double max, const std::string& what,
                                 double& out, bool whole = false);

private:
    struct Entry {
        int arity;
        Command run;
        bool lastOptional = false;
    };
    // One line of a script: a command with its arguments, nothing (blank or comment), or a fault.
    struct Line {
        const Entry* command = nullptr;
        std::vector<std::string> args;
        std::string error;
    };
    Line ReadLine(std::string line) const;
    Result Walk(std::istream& in, const std::string& fileName, bool run) const;
    void AddBuiltins();
    GameSession& m_session;
    engine::CapturingLogSink m_log;
    std::map<std::string, Entry> m_commands;
};

} // namespace runway
