// Runs the built save inspector against a folder of its own.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "TempDir.h"
#include "engine/prefs/SqlitePreferences.h"
#include "engine/services/DateTime.h"

namespace {

// Outcome of one run of the tool. The exit code stays -1 until the run has been waited for, a
// value no finished process can produce.
struct ToolResult {
    int exit = -1;
    std::string out, err;
};

// Reads in binary mode so the bytes can be compared exactly. A file that cannot be opened reads as
// an empty string, so a missing file and an empty one look the same here.
std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Keeps the save folder apart from the folder for captured output, so the tests can check what the
// tool creates in the save folder. GoogleTest builds a new fixture for each test, so no save
// carries over from one test to the next.
class RunwaySaveTest : public ::testing::Test {
protected:
    // Runs runway-save with --data-dir pointing at this test's folder (unless `withDir`
    // is false) and TZ set to `zone`.
    ToolResult Tool(std::vector<std::string> args, const char* zone = "Europe/Berlin", bool withDir = true) {
        if (withDir) args.insert(args.begin(), {"--data-dir", data.Path().string()});
        // Goes in front after the folder option does, so the final order is program, --data-dir,
        // folder, command and its arguments.
        args.insert(args.begin(), std::string(RUNWAY_TOOLS_DIR) + "/runway-save");
        const auto outPath = scratch / "out", errPath = scratch / "err";
        const pid_t child = fork();
        if (child == 0) {
            // Each run reuses the same two files, so O_TRUNC is needed: without it a short output
            // would keep the tail of a longer earlier one.
            const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out, 1);
            dup2(err, 2);
            // Set after the fork, so the zone changes for the tool alone and the test process
            // keeps its own.
            setenv("TZ", zone, 1);
            std::vector<char*> argv;
            // The pointers refer to the strings in args, which must stay alive and unchanged until
            // execv. execv also needs the null pointer added after them to find the end of the
            // list.
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only when execv fails. _exit ends the forked copy at once, without running
            // the test program's exit handlers or flushing its buffered output a second time.
            _exit(127);
        }
        int status = 0;
        // The output files are complete only once the child has ended, so they are read after this
        // wait.
        waitpid(child, &status, 0);
        ToolResult run;
        // A signal is reported as 128 plus its number, so a crash with signal 11 gives 139 and
        // cannot pass for one of the small exit codes the tests expect.
        run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        run.out = Slurp(outPath);
        run.err = Slurp(errPath);
        return run;
    }

    // The single line of output of a command that must succeed.
    std::string Line(const std::vector<std::string>& args, const char* zone = "Europe/Berlin") {
        const ToolResult run = Tool(args, zone);
        // EXPECT is used because ASSERT returns without a value, which a function returning a
        // string does not allow. After a failure the caller still gets whatever was printed.
        EXPECT_EQ(run.exit, 0) << args[0] << ": " << run.err;
        EXPECT_TRUE(!run.out.empty() && run.out.back() == '\n') << run.out;
        // Only the final newline is cut. Output of a lone newline therefore becomes "", which is
        // how raw shows both an empty text and a missing key.
        return run.out.empty() ? run.out : run.out.substr(0, run.out.size() - 1);
    }

    TempDir data;
    TempDir scratchDir;
    // Refers to the path inside scratchDir, so it must be declared after it: members are
    // initialised in the order of declaration.
    const std::filesystem::path& scratch = scratchDir.Path();
};

} // namespace

// Writes each value through the tool, checks the stored text, then reads it back. All cases share
// the key "k", so each set also has to replace a text left by another type.
TEST_F(RunwaySaveTest, SetThenGetEveryType) {
    struct Case {
        const char* type;
        const char* value;
        std::string raw;
        const char* shown; // what get prints back
    };
    // Some values come back changed. 16777217 is 2^24 + 1, which a float cannot hold, so it reads
    // back as 16777216. The colour channel 0.5 becomes byte 127 (127.5 cut off), and 127 / 255
    // prints as 0.49803922.
    const Case cases[] = {
        {"int", "-1", std::string(32, '1'), "-1"},
        {"int", "5", "101", "5"},
        {"int", "2147483647", std::string(31, '1'), "2147483647"},
        {"long", "-1", std::string(64, '1'), "-1"},
        {"long", "-9223372036854775808", "1" + std::string(63, '0'), "-9223372036854775808"},
        {"bool", "true", "1", "true"},
        {"bool", "false", "0", "false"},
        {"string", "\xC3\xA9t\xC3\xA9", "1100001110101001011101001100001110101001", "\xC3\xA9t\xC3\xA9"},
        {"string", "PLAYER_4821", "0101000001001100010000010101100101000101010100100101111100110100001110000011001000110001", "PLAYER_4821"},
        {"float", "0.1", "11001101110011001100110000111101", "0.1"},
        {"float", "16777217", "00000000000000001000000001001011", "16777216"},
        {"float", "-0", std::string(24, '0') + "10000000", "-0"},
        {"color", "0.5,1,0,1", "01111111111111110000000011111111", "0.49803922,1,0,1"},
        {"intarray", "5,-1,0", std::string(29, '0') + "101" + std::string(32, '1') + std::string(32, '0'), "5,-1,0"},
        {"datetime", "2026-03-29T12:00:00.5", "", "2026-03-29T12:00:00.5000000"},
        {"datetime", "2026-01-10T08:30:00", "", "2026-01-10T08:30:00.0000000"},
    };
    for (const Case& c : cases) {
        const ToolResult set = Tool({"set", c.type, "k", c.value});
        ASSERT_EQ(set.exit, 0) << c.type << " " << c.value << ": " << set.err;
        const std::string raw = Line({"raw", "k"});
        // An empty raw marks a case whose stored text is not compared here. The dates use it, and
        // their stored form is checked after the loop.
        if (!c.raw.empty()) {
            EXPECT_EQ(raw, c.raw) << c.type << " " << c.value;
        }
        EXPECT_EQ(Line({"get", c.type, "k"}), c.shown) << c.type << " " << c.value;
    }
    // The stored date is the UTC instant of the local time, as a negative decimal.
    Tool({"set", "datetime", "d", "2026-01-10T08:30:00"});
    const std::string raw = Line({"raw", "d"});
    // Berlin is one hour ahead of UTC in January, so 08:30 is stored as 07:30. Setting bit 63 on
    // top of the ticks makes the signed 64-bit number negative.
    EXPECT_EQ(raw, std::to_string(int64_t(uint64_t(engine::DateTime::FromCivil(2026, 1, 10, 7, 30).ticks) |
                                          (uint64_t(1) << 63))));
}

// raw and keys only look, while get writes the default for a key that is missing. The order
// matters: raw and keys must run before the first get to show that they stored nothing.
TEST_F(RunwaySaveTest, GetOfAMissingKeyStoresTheDefault) {
    EXPECT_EQ(Line({"raw", "CoinSaveString"}), "");
    EXPECT_EQ(Tool({"keys"}).out, "");
    EXPECT_EQ(Line({"get", "int", "CoinSaveString"}), "0");
    EXPECT_EQ(Line({"raw", "CoinSaveString"}), "0");
    // The default string is the character "0", not an empty string, so its stored form is the
    // eight digits of byte 0x30.
    EXPECT_EQ(Line({"get", "string", "PlayerNameSaveString"}), "0");
    EXPECT_EQ(Line({"raw", "PlayerNameSaveString"}), "00110000");
    EXPECT_EQ(Line({"get", "color", "c"}), "1,1,1,1");
    EXPECT_EQ(Line({"get", "intarray", "a"}), "0");
    EXPECT_EQ(Line({"raw", "a"}), std::string(32, '0'));
    // An empty array is stored as an empty text, unlike the default array, which holds a single
    // zero and takes 32 digits.
    Tool({"set", "intarray", "empty", ""});
    EXPECT_EQ(Line({"raw", "empty"}), "");

    // The current local time: a valid date-time, stored as a negative decimal.
    const std::string now = Line({"get", "datetime", "DailyRewardTimeSave"});
    engine::DateTime parsed;
    EXPECT_TRUE(engine::DateTime::ParseIso(now, parsed)) << now;
    EXPECT_EQ(Line({"raw", "DailyRewardTimeSave"}).substr(0, 1), "-");
    // The second get returns the same time to the last digit because the first one stored it. A
    // default taken from the clock again would differ.
    EXPECT_EQ(Line({"get", "datetime", "DailyRewardTimeSave"}), now);
}

TEST_F(RunwaySaveTest, RawKeysAndExportShowStoredTexts) {
    ASSERT_EQ(Tool({"set-raw", "b", "not binary, kept as is"}).exit, 0);
    ASSERT_EQ(Tool({"set-raw", "a", "-12"}).exit, 0);
    ASSERT_EQ(Tool({"set-raw", "c", "\xC3\xA9 \"quoted\""}).exit, 0);
    Tool({"set", "int", "CoinSaveString", "250"});
    EXPECT_EQ(Line({"raw", "b"}), "not binary, kept as is");
    EXPECT_EQ(Line({"raw", "a"}), "-12");
    EXPECT_EQ(Line({"raw", "missing"}), "");
    // The keys come out in byte order, not in the order they were written: "C" (0x43) sorts before
    // "a" (0x61).
    EXPECT_EQ(Tool({"keys"}).out, "CoinSaveString\na\nb\nc\n");

    const ToolResult exported = Tool({"export"});
    ASSERT_EQ(exported.exit, 0) << exported.err;
    // Text that is not valid JSON makes parse throw, which fails the test. The quotes and the
    // accented letter in "c" show that escaping works both ways.
    const auto json = nlohmann::json::parse(exported.out);
    const std::map<std::string, std::string> expected{
        {"CoinSaveString", "11111010"}, {"a", "-12"}, {"b", "not binary, kept as is"}, {"c", "\xC3\xA9 \"quoted\""}};
    using Texts = std::map<std::string, std::string>;
    EXPECT_EQ(json.get<Texts>(), expected);
}

TEST_F(RunwaySaveTest, InvalidStoredTextsAreReportedAndKept) {
    struct Case {
        const char* type;
        std::string text;
    };
    // Each text breaks a rule of its type: 33 digits are one too many for an int, and 31 are one
    // short of a float or an array element. "-1" is refused as a date although dates are stored as
    // negative decimals.
    const Case cases[] = {
        {"int", "12"},       {"int", std::string(33, '1')}, {"long", "x"},
        {"bool", "true"},    {"bool", "10"},           {"string", "0100000x"},       {"float", std::string(31, '0')},
        {"color", "111"},    {"intarray", std::string(31, '0')}, {"datetime", "yesterday"},
        {"datetime", "-1"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Tool({"set-raw", "bad", c.text}).exit, 0);
        const ToolResult get = Tool({"get", c.type, "bad"});
        EXPECT_EQ(get.exit, 3) << c.type << " " << c.text;
        // A bool is shown as the game reads it; the other types have no such reading.
        EXPECT_EQ(get.out, std::string(c.type) == "bool" ? "false\n" : "") << c.type;
        EXPECT_NE(get.err.find("\"bad\""), std::string::npos) << get.err;
        EXPECT_NE(get.err.find("not a valid " + std::string(c.type)), std::string::npos) << get.err;
        // Damaged text must not be treated like a missing key, for which get would have written
        // the default over it.
        EXPECT_EQ(Line({"raw", "bad"}), c.text);
    }
}

TEST_F(RunwaySaveTest, ValuesNotOfTheirTypeAreRefused) {
    // Several values miss by one step: 2147483648 and 9223372036854775808 are one above the
    // largest int and long. "1" is the stored form of true but is not accepted as input, and an
    // array may be empty but may not contain an empty element.
    const std::vector<std::vector<std::string>> cases = {
        {"int", "abc"},      {"int", "2147483648"},  {"int", "1.5"},         {"long", "9223372036854775808"},
        {"bool", "yes"},     {"bool", "1"},          {"float", "one"},       {"color", "1,1,1"},
        {"color", "1,x,1,1"}, {"intarray", "1,,2"}, {"datetime", "2026-02-30T00:00:00"},
        {"datetime", "2026-01-01 10:00:00"},
    };
    for (const auto& c : cases) {
        const ToolResult run = Tool({"set", c[0], "k", c[1]});
        EXPECT_EQ(run.exit, 2) << c[0] << " " << c[1];
        EXPECT_NE(run.err.find(c[1]), std::string::npos) << run.err;
    }
    // None of the refused sets may have left a key behind, not even with a default value.
    EXPECT_EQ(Tool({"keys"}).out, "");
    EXPECT_NE(Tool({"get", "double", "k"}).exit, 0);
    EXPECT_NE(Tool({"frobnicate"}).exit, 0);
    EXPECT_NE(Tool({}).exit, 0);
}

TEST_F(RunwaySaveTest, DatesFollowTheProcessTimeZone) {
    ASSERT_EQ(Tool({"set", "datetime", "d", "2026-01-10T12:00:00"}, "Europe/Berlin").exit, 0);
    // Noon in Berlin in January is 11:00 UTC, which is 06:00 in New York (UTC-5) and 16:30 in
    // Kolkata (UTC+5:30).
    EXPECT_EQ(Line({"get", "datetime", "d"}, "America/New_York"), "2026-01-10T06:00:00.0000000");
    EXPECT_EQ(Line({"get", "datetime", "d"}, "Asia/Kolkata"), "2026-01-10T16:30:00.0000000");
    // Across a daylight-saving change the offset of the stored instant counts.
    ASSERT_EQ(Tool({"set", "datetime", "s", "2026-07-10T12:00:00.1234567"}, "Europe/Berlin").exit, 0);
    // In July Berlin is at UTC+2 and London at UTC+1, so noon becomes 10:00 UTC and then 11:00.
    // The seven decimals survive because a tick is 100 nanoseconds.
    EXPECT_EQ(Line({"get", "datetime", "s"}, "Europe/London"), "2026-07-10T11:00:00.1234567");

    // With the zone set to UTC the printed local time is also the UTC time, so it can be compared
    // with UtcNow. Ten minutes of tolerance leave room for a slow machine.
    ASSERT_EQ(Tool({"set", "datetime", "n", "now"}, "UTC").exit, 0);
    engine::DateTime stored;
    ASSERT_TRUE(engine::DateTime::ParseIso(Line({"get", "datetime", "n"}, "UTC"), stored));
    const engine::SystemClock clock;
    EXPECT_LT(std::abs(clock.UtcNow().SecondsSince(stored)), 600.0);
}

TEST_F(RunwaySaveTest, DataFolderFromTheEnvironmentAndUnreadableSaves) {
    setenv("RUNWAY_DATA_DIR", data.Path().c_str(), 1);
    const ToolResult set = Tool({"set", "int", "LevelSaveString", "3"}, "UTC", false);
    // The child inherited the variable when it was forked. It is removed before the assertion,
    // since a failed ASSERT leaves the test at once and would pass the variable on to later tests.
    unsetenv("RUNWAY_DATA_DIR");
    ASSERT_EQ(set.exit, 0) << set.err;
    EXPECT_EQ(Line({"raw", "LevelSaveString"}), "11");
    EXPECT_TRUE(std::filesystem::exists(data / "save.db"));

    // The inspector reports an unreadable save and leaves it where it is.
    TempDir other;
    // The temporary stream closes at the end of this statement, so all 4096 bytes are on disk
    // before the tool starts.
    std::ofstream(other / "save.db") << std::string(4096, 'x');
    const ToolResult run = Tool({"--data-dir", other.Path().string(), "keys"}, "UTC", false);
    EXPECT_EQ(run.exit, 1);
    EXPECT_NE(run.err.find((other / "save.db").string()), std::string::npos) << run.err;
    EXPECT_EQ(Slurp(other / "save.db"), std::string(4096, 'x'));
}

// Looking never changes the save: not its bytes, not its time stamp, whatever the
// command and whether the file is sound, damaged or in another journal mode.
TEST_F(RunwaySaveTest, LookingLeavesTheFileExactlyAsItWas) {
    namespace fs = std::filesystem;
    ASSERT_EQ(Tool({"set", "int", "CoinSaveString", "250"}).exit, 0);
    ASSERT_EQ(Tool({"set-raw", "bad", "yes"}).exit, 0);
    ASSERT_EQ(Tool({"set", "datetime", "d", "2026-01-10T12:00:00"}).exit, 0);
    // The keys read with get exist, because get would store a default for a missing one and so
    // rightly change the file. "double" and "frobnicate" are included because a refused command
    // must leave the file alone too.
    const std::vector<std::vector<std::string>> looks = {
        {"keys"}, {"raw", "CoinSaveString"}, {"raw", "missing"}, {"export"}, {"get", "int", "CoinSaveString"},
        {"get", "bool", "bad"}, {"get", "int", "bad"}, {"get", "datetime", "d"}, {"get", "double", "k"}, {"frobnicate"},
    };
    struct State {
        const char* name;
        void (*prepare)(const fs::path& save);
    };
    // The states are prepared in this order on the same file, so the changes add up: the damaged
    // save is also in rollback-journal mode and has the extra column.
    const State states[] = {
        {"a sound save", [](const fs::path&) {}},
        {"a save in rollback-journal mode", [](const fs::path& save) {
             sqlite3* db = nullptr;
             sqlite3_open(save.c_str(), &db);
             sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"a save whose table has another shape", [](const fs::path& save) {
             sqlite3* db = nullptr;
             sqlite3_open(save.c_str(), &db);
             sqlite3_exec(db, "PRAGMA journal_mode=DELETE; ALTER TABLE prefs ADD COLUMN extra TEXT", nullptr, nullptr,
                          nullptr);
             sqlite3_close(db);
         }},
        {"a damaged save", [](const fs::path& save) {
             // Opening for both reading and writing keeps the existing content. Only 600 bytes
             // from offset 1034 are overwritten, so the SQLite header in the first 100 bytes stays
             // intact.
             std::fstream f(save, std::ios::binary | std::ios::in | std::ios::out);
             f.seekp(1024 + 10);
             f << std::string(600, '\x5A');
         }},
    };
    const fs::path save = data / "save.db";
    for (const State& state : states) {
        state.prepare(save);
        // Taken after prepare, so only changes made by the looking commands count.
        const std::string bytes = Slurp(save);
        const auto stamp = fs::last_write_time(save);
        for (const auto& args : looks) {
            // The exit code is ignored on purpose: some of these commands have to fail, and only
            // the file matters here.
            Tool(args);
            const std::string what = std::string(state.name) + ", runway-save " + args[0];
            ASSERT_TRUE(Slurp(save) == bytes) << what << " changed the file";
            // The time stamp also catches a rewrite with identical bytes, which the comparison
            // above cannot see.
            ASSERT_EQ(fs::last_write_time(save), stamp) << what << " touched the file";
        }
    }
}

// A missing save is answered like an empty one, without an error and without creating the file.
TEST_F(RunwaySaveTest, LookingIntoAFolderWithoutASaveCreatesNone) {
    EXPECT_EQ(Tool({"keys"}).out, "");
    EXPECT_EQ(Line({"raw", "CoinSaveString"}), "");
    EXPECT_EQ(Line({"export"}), "{}");
    EXPECT_FALSE(std::filesystem::exists(data / "save.db"));
}
