/*
 * Runs a script line by line: the first word picks an entry in the command table, the rest is
 * split by that entry's arity, and its handler returns an empty string or an error. The first
 * error ends the run, with the file name and line number put before it. The constructor fills the
 * table, and further commands can be added before a script is read. Run and Check share one loop,
 * and Check leaves out the calls to the handlers. Built-in handlers refer to the session, which
 * must outlive the runner.
 */
#include "app/lib/ScenarioRunner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Component.h"
#include "app/lib/GameScriptCommands.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace runway {

// from_chars ignores the locale and takes no leading space or plus sign, and the whole text must
// be used up. It does accept "inf" and "nan", hence the isfinite test.
static bool ParseDouble(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc{} && p == end && std::isfinite(out);
}

// Twelve digits keep limits readable in messages: 1000000 prints in full, where the stream's
// default of six digits would give 1e+06.
static std::string Plain(double v) {
    std::ostringstream out;
    out.precision(12);
    out << v;
    return out.str();
}

// Parses `text` into `out` and checks it against both limits, which are themselves allowed. `what`
// completes the message: 1.5 for a list position gives "expected 0 to 1 of the list's length, got
// '1.5'". `out` may be written even when an error is returned.
std::string ScenarioRunner::NumberArg(const std::string& text, double min, double max, const std::string& what,
                                      double& out, bool whole) {
    const std::string range = Plain(min) + " to " + Plain(max);
    if (!ParseDouble(text, out) || (whole && out != std::floor(out)))
        return "expected " + std::string(whole ? "a whole number" : "a number") + " of " + what + " (" + range +
               "), got '" + text + "'";
    if (out < min || out > max) return "expected " + range + " " + what + ", got '" + text + "'";
    return "";
}

// Takes off one pair of quotes; a single quote mark on its own stays. This is how a script writes
// an empty last argument.
static std::string Unquote(std::string s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

// Splits "cmd a b rest of line" into arity arguments, the last taking the rest.
static bool SplitArgs(const std::string& rest, int arity, std::vector<std::string>& out) {
    out.clear();
    std::string r = rest;
    for (int i = 0; i < arity; ++i) {
        const size_t start = r.find_first_not_of(' ');
        if (i == arity - 1) {
            if (start == std::string::npos) {
                // An empty last argument is allowed only as "" (expect-pref KEY "").
                return false;
            }
            // Trailing spaces go before the quotes do, so spaces inside quotes survive: "a " in
            // quotes keeps its space. Inner spaces are kept as well, as the last argument takes
            // the whole rest of the line.
            std::string last = r.substr(start);
            while (!last.empty() && (last.back() == ' ' || last.back() == '\r')) last.pop_back();
            out.push_back(Unquote(last));
            return true;
        }
        if (start == std::string::npos) return false;
        const size_t end = r.find(' ', start);
        // Arguments before the last end at the next space and keep any quotes, so they cannot
        // contain spaces.
        out.push_back(r.substr(start, end == std::string::npos ? std::string::npos : end - start));
        r = end == std::string::npos ? std::string{} : r.substr(end);
    }
    // Reached for arity 0 alone, since the loop returns at the last argument. Text after a command
    // without arguments is an error.
    return r.find_first_not_of(" \r") == std::string::npos;
}

ScenarioRunner::ScenarioRunner(GameSession& session) : m_session(session), m_log(session.Engine().GetLog()) {
    // The order matters for equal names: a later registration replaces an earlier one, so a game
    // command would win over a built-in.
    AddBuiltins();
    AddGameCommands(*this);
}

ScenarioRunner::~ScenarioRunner() = default;

void ScenarioRunner::AddCommand(const std::string& name, int arity, Command command) {
    m_commands[name] = Entry{arity, std::move(command)};
}

void ScenarioRunner::AddCommandOptionalArgument(const std::string& name, Command command) {
    // The argument may be left out, and the handler then gets an empty list, so it must check the
    // size before reading a[0].
    m_commands[name] = Entry{1, std::move(command), true};
}

void ScenarioRunner::AddBuiltins() {
    GameSession& s = m_session;
    AddCommand("load", 1, [&s](const auto& a) -> std::string {
        return s.Load(a[0]) ? "" : "no scene named '" + a[0] + "'";
    });
    AddCommand("wait", 1, [&s](const auto& a) -> std::string {
        double seconds;
        if (auto e = NumberArg(a[0], 0, MaxWaitSeconds, "seconds", seconds); !e.empty())
            return e + "; move-clock moves the device clock further";
        s.Advance(seconds);
        return "";
    });
    AddCommand("frames", 1, [&s](const auto& a) -> std::string {
        double n;
        if (auto e = NumberArg(a[0], 0, MaxFrames, "frames", n, true); !e.empty()) return e;
        // `whole` was set above, so the conversion drops no fraction.
        s.Step(int(n));
        return "";
    });
    AddCommand("tap", 1, [&s](const auto& a) -> std::string {
        std::string error;
        return s.Tap(a[0], &error) ? "" : error;
    });
    AddCommand("scroll", 2, [&s](const auto& a) -> std::string {
        engine::Node* n = s.Find(a[0]);
        if (!n) return "no node at '" + a[0] + "'";
        auto* view = n->GetComponent<engine::ScrollView>();
        if (!view) return "'" + a[0] + "' is not a scrolling list";
        double position;
        if (auto e = NumberArg(a[1], 0, 1, "of the list's length", position); !e.empty()) return e;
        // Ends any movement still under way, which could otherwise carry the list off the position
        // set next.
        view->StopMovement();
        // Along the list's own axis: 0 is the start (left or top), 1 the end.
        if (view->horizontal) view->SetHorizontalNormalizedPosition(float(position));
        // The vertical position counts from the bottom, so it is flipped to make 0 the top: a
        // script's 0.25 becomes 0.75.
        if (view->vertical) view->SetVerticalNormalizedPosition(float(1 - position));
        s.Step(1);
        return "";
    });
    AddCommand("expect-active", 1, [&s](const auto& a) -> std::string {
        engine::Node* n = s.Find(a[0]);
        if (!n) return "expected '" + a[0] + "' to be active, but no node has that path";
        return n->ActiveInHierarchy() ? "" : "expected '" + a[0] + "' to be active, but it is hidden";
    });
    AddCommand("expect-inactive", 1, [&s](const auto& a) -> std::string {
        engine::Node* n = s.Find(a[0]);
        // A path that leads to no node passes here, while expect-active fails on it.
        return !n || !n->ActiveInHierarchy() ? "" : "expected '" + a[0] + "' to be hidden, but it is active";
    });
    AddCommand("expect-text", 2, [&s](const auto& a) -> std::string {
        engine::Node* n = s.Find(a[0]);
        if (!n) return "no node at '" + a[0] + "'";
        auto* text = n->GetComponent<engine::Text>();
        if (!text) return "'" + a[0] + "' has no text label";
        return text->text == a[1] ? "" : "expected text '" + a[1] + "' at '" + a[0] + "', found '" + text->text + "'";
    });
    AddCommand("expect-log", 1, [this](const auto& a) -> std::string {
        return m_log.Contains(a[0]) ? "" : "expected a log line containing '" + a[0] + "'";
    });
    AddCommand("set-clock", 1, [&s](const auto& a) -> std::string {
        // Runs that follow the device clock have no manual clock, so the clock commands fail there
        // with a message.
        if (!s.ManualClock()) return "set-clock needs the manual clock of a headless run";
        engine::DateTime local;
        if (!engine::DateTime::ParseIso(a[0], local, engine::DateTimeKind::Local))
            return "expected a local date-time YYYY-MM-DDTHH:MM:SS, got '" + a[0] + "'";
        s.ManualClock()->SetLocal(local);
        return "";
    });
    AddCommand("move-clock", 1, [&s](const auto& a) -> std::string {
        if (!s.ManualClock()) return "move-clock needs the manual clock of a headless run";
        double seconds;
        // The lower limit is negative, so a script can also turn the clock back. Unlike "wait",
        // this command simulates no frames itself.
        if (auto e = NumberArg(a[0], -MaxClockMoveSeconds, MaxClockMoveSeconds, "seconds", seconds); !e.empty())
            return e;
        s.ManualClock()->AdvanceSeconds(seconds);
        return "";
    });
    AddCommand("set-zone", 1, [&s](const auto& a) -> std::string {
        if (!s.ManualClock()) return "set-zone needs the manual clock of a headless run";
        // "+14:00" / "-12:00": a fixed offset; anything else a zone name ("Europe/Berlin").
        if (a[0].empty()) return "expected a time zone";
        // The offset form is exactly six characters: in "+05:30" the hours are at 1 and 2, the
        // colon at 3 and the minutes at 4 and 5. Text of another shape is tried as a zone name.
        if ((a[0].front() == '+' || a[0].front() == '-') && a[0].size() == 6 && a[0][3] == ':') {
            double hours, minutes;
            if (!ParseDouble(a[0].substr(1, 2), hours) || !ParseDouble(a[0].substr(4, 2), minutes))
                return "expected an offset like +14:00, got '" + a[0] + "'";
            const int sign = a[0].front() == '-' ? -1 : 1;
            // The sign applies to the whole sum: "-03:30" gives -(180 + 30) = -210 minutes.
            // Applied to the hours alone it would give -150.
            s.ManualClock()->SetFixedOffsetMinutes(sign * int(hours * 60 + minutes));
            return "";
        }
        try {
            // An exception from the zone lookup becomes an ordinary script error, so it is
            // reported with its line number.
            s.ManualClock()->SetZone(a[0]);
        } catch (const std::exception&) {
            return "unknown time zone '" + a[0] + "'";
        }
        return "";
    });
    AddCommand("set-pref", 2, [&s](const auto& a) -> std::string {
        s.Preferences().SetString(a[0], a[1]);
        // Flushed at once rather than left pending in the store.
        s.Preferences().Flush();
        return "";
    });
    AddCommand("expect-pref", 2, [&s](const auto& a) -> std::string {
        const std::string stored = s.Preferences().GetString(a[0]);
        return stored == a[1] ? "" : "expected '" + a[1] + "' stored under '" + a[0] + "', found '" + stored + "'";
    });
}

ScenarioRunner::Line ScenarioRunner::ReadLine(std::string line) const {
    // Has three outcomes: a command with its arguments, an error, or neither for a blank line or a
    // # comment, which Walk skips.
    Line read;
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') return read;
    line = line.substr(start);
    const size_t space = line.find(' ');
    const std::string name = line.substr(0, space);
    // The rest keeps its leading space, which SplitArgs skips.
    const std::string rest = space == std::string::npos ? "" : line.substr(space);
    auto it = m_commands.find(name);
    // Must be tested before SplitArgs, which would reject the empty rest as a missing argument.
    const bool leftOut = it != m_commands.end() && it->second.lastOptional &&
                         rest.find_first_not_of(" \r") == std::string::npos;
    if (it == m_commands.end())
        read.error = "unknown command '" + name + "'";
    else if (leftOut)
        read.command = &it->second; // its optional last argument left out: no arguments
    else if (!SplitArgs(rest, it->second.arity, read.args))
        read.error = "'" + name + "' takes " + std::to_string(it->second.arity) + " argument(s)";
    else
        read.command = &it->second;
    return read;
}

ScenarioRunner::Result ScenarioRunner::Walk(std::istream& in, const std::string& fileName, bool run) const {
    Result result;
    std::string text;
    int lineNo = 0;
    while (std::getline(in, text)) {
        ++lineNo;
        // Sets the shared result and returns a copy, so `return fail(...)` ends the walk with the
        // count of commands so far.
        auto fail = [&](const std::string& message) {
            result.ok = false;
            result.message = fileName + ":" + std::to_string(lineNo) + ": " + message;
            return result;
        };
        const Line line = ReadLine(text);
        if (!line.error.empty()) return fail(line.error);
        if (!line.command) continue;
        // When checking, no handler runs, so this stays empty and parse errors are what can stop
        // the walk.
        const std::string error = run ? line.command->run(line.args) : "";
        // Counted before the error is tested, so a command that fails is included; skipped and
        // unreadable lines are not.
        ++result.linesRun;
        if (!error.empty()) return fail(error);
    }
    return result;
}

ScenarioRunner::Result ScenarioRunner::Run(std::istream& in, const std::string& fileName) {
    return Walk(in, fileName, true);
}

// Finds unknown commands and wrong argument counts. Values such as numbers or node paths are
// judged by the handlers, so they are not checked here.
ScenarioRunner::Result ScenarioRunner::Check(std::istream& in, const std::string& fileName) const {
    return Walk(in, fileName, false);
}

ScenarioRunner::Result ScenarioRunner::RunFile(const std::string& path) {
    std::ifstream in(path);
    // This message has no line number, as no line was read, and the command count is 0.
    if (!in) return Result{false, path + ": cannot open the script", 0};
    return Run(in, path);
}

} // namespace runway
