// Analytics: the exact event names, nothing before initialization, and the desktop's
// JSON-lines log (whole lines after a kill, the size cap, what the inspector prints).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/shell/analytics/CustomAnaltyics.h"
#include "services/analytics/JsonLinesAnalytics.h"
#include "support/Harness.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using game::CustomAnaltyics;
using services::AnalyticsEvent;

namespace {

namespace fs = std::filesystem;

// Makes an empty folder for one test. The process id keeps runs at the same time apart, and the
// removal clears what an earlier process with the same id may have left. The tests delete the
// folder as their last step, so one that stops at a failed ASSERT leaves it behind.
fs::path FreshFolder(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("runway-analytics-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// One row of the table: the call to make, its three arguments, and the status and name expected.
// Env 3, level 17 and "single_player" sent through the game-over call give
// "mode_3_LevelFailed_17_single_player".
struct NameCase {
    void (*send)(int, int, const std::string&);
    int env, level;
    const char* playertype;
    const char* status;
    const char* name;
};

class EventNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(EventNames, AreSentExactlyAsTheGameSpellsThem) {
    runway::testing::Harness h;
    ASSERT_TRUE(h.Load("MainMenu"));
    // The service is initialized in the scene's first frame, not by loading it; without this step
    // the event would be dropped.
    h.Step(1);
    ASSERT_TRUE(CustomAnaltyics::is_Initialize);
    const NameCase& c = GetParam();
    c.send(c.env, c.level, c.playertype);
    const auto& events = h.session.RecordedAnalytics()->events;
    ASSERT_EQ(events.size(), 1u);
    // The empty first field is the time: the recorded events carry none, unlike those in the log,
    // which are stamped by the function given to it.
    EXPECT_EQ(events[0], (AnalyticsEvent{"", "progression", c.status, c.name}));
}

// The single-player start is "singple_player" and its results "single_player": both go
// out as the game has always spelt them.
INSTANTIATE_TEST_SUITE_P(
    Table, EventNames,
    ::testing::Values(
        NameCase{CustomAnaltyics::GameStartAnaltyics, 0, 0, "singple_player", "start",
                 "mode_0_levelStart_0_singple_player"},
        NameCase{CustomAnaltyics::LevelCompleteAnaltyics, 0, 0, "single_player", "complete",
                 "mode_0_LevelComplete_0_single_player"},
        NameCase{CustomAnaltyics::GameOverAnaltyics, 3, 17, "single_player", "fail",
                 "mode_3_LevelFailed_17_single_player"},
        NameCase{CustomAnaltyics::GameStartAnaltyics, 2, 5, "multi_player", "start",
                 "mode_2_levelStart_5_multi_player"},
        NameCase{CustomAnaltyics::LevelCompleteAnaltyics, 1, 40, "multi_player", "complete",
                 "mode_1_LevelComplete_40_multi_player"},
        NameCase{CustomAnaltyics::GameOverAnaltyics, 1, 9, "multi_player", "fail",
                 "mode_1_LevelFailed_9_multi_player"}));

TEST(Analytics, NothingIsSentBeforeTheFirstFrameInitializesTheService) {
    runway::testing::Harness h;
    // Sent before a scene exists. It has to be dropped, not kept for later: the list below holds
    // only the second event.
    CustomAnaltyics::CustomAnaltyicsFunction("too_early");
    ASSERT_TRUE(h.Load("MainMenu"));
    h.Step(1);
    CustomAnaltyics::CustomAnaltyicsFunction("daily_reward_claim_3");
    // A reference to the live record, so the check after the second scene sees the count as it
    // stands then.
    const auto& recorded = *h.session.RecordedAnalytics();
    EXPECT_EQ(recorded.initialized, 1);
    ASSERT_EQ(recorded.events.size(), 1u);
    EXPECT_EQ(recorded.events[0], (AnalyticsEvent{"", "design", "", "daily_reward_claim_3"}));
    // A second scene's component does not initialize again.
    ASSERT_TRUE(h.Load("GamePlay"));
    h.Step(2);
    EXPECT_EQ(recorded.initialized, 1);
}

TEST(AnalyticsLog, WritesOneJsonLinePerEventThatTheInspectorPrints) {
    const fs::path dir = FreshFolder("log");
    // The clock is a function passed in, and a fixed one makes the printed lines comparable as
    // whole texts.
    services::JsonLinesAnalytics log(dir / services::JsonLinesAnalytics::FileName,
                                     [] { return std::string("2026-12-25T10:30:00.0000000"); });
    log.Initialize();
    log.NewProgressionEvent(services::ProgressionStatus::Start, "mode_0_levelStart_0_singple_player");
    log.NewDesignEvent("daily_reward_claim_1");
    EXPECT_EQ(log.LastError(), "");
    const auto events = services::JsonLinesAnalytics::Read(dir / services::JsonLinesAnalytics::FileName);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (AnalyticsEvent{"2026-12-25T10:30:00.0000000", "progression", "start",
                                          "mode_0_levelStart_0_singple_player"}));
    EXPECT_EQ(events[1].name, "daily_reward_claim_1");

    const std::string out = (dir / "out.txt").string();
    // Runs the real inspector through the shell and catches its output in a file. The single
    // quotes keep a temporary path with spaces in one piece.
    const std::string cmd = std::string(RUNWAY_TOOLS_DIR) + "/runway-save --data-dir '" + dir.string() +
                            "' events > '" + out + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream printed(out);
    std::string first, second;
    std::getline(printed, first);
    std::getline(printed, second);
    EXPECT_EQ(first, "2026-12-25T10:30:00.0000000  progression  start  mode_0_levelStart_0_singple_player");
    // A design event has no status, and the inspector leaves that column out instead of printing a
    // gap.
    EXPECT_EQ(second, "2026-12-25T10:30:00.0000000  design  daily_reward_claim_1");
    fs::remove_all(dir);
}

TEST(AnalyticsLog, DropsTheOlderHalfAtTheCapAndNeverGrowsPastIt) {
    const fs::path dir = FreshFolder("cap");
    const fs::path file = dir / services::JsonLinesAnalytics::FileName;
    constexpr uint64_t cap = 4096;
    services::JsonLinesAnalytics log(file, [] { return std::string("t"); }, cap);
    for (int i = 0; i < 400; ++i) {
        log.NewDesignEvent("event_" + std::to_string(i));
        // Checked after each event, so the log has to make room as part of the write; trimming
        // later would let the file pass the cap for a while.
        ASSERT_LE(fs::file_size(file), cap);
    }
    const auto events = services::JsonLinesAnalytics::Read(file);
    ASSERT_FALSE(events.empty());
    // The newest event is kept, in order after the ones before it.
    EXPECT_EQ(events.back().name, "event_399");
    // Bounds how much one trim may drop. If a line has the shape used in the cut-line test below,
    // an event here takes 48 bytes with its newline, and half of 4096 bytes still holds 42 of
    // them.
    EXPECT_GT(events.size(), 40u);
    // Skipping the six characters of "event_" leaves the number. Numbers that rise by one show
    // that events are lost only from the old end, never from the middle.
    for (size_t i = 1; i < events.size(); ++i)
        EXPECT_EQ(std::stoi(events[i].name.substr(6)), std::stoi(events[i - 1].name.substr(6)) + 1);
    fs::remove_all(dir);
}

TEST(AnalyticsLog, AKilledWriterLeavesOnlyWholeLines) {
    const fs::path dir = FreshFolder("kill");
    const fs::path file = dir / services::JsonLinesAnalytics::FileName;
    int killedWhileWriting = 0;
    // All runs share one file, so each writer carries on from whatever the killed one before it
    // left.
    for (int run = 0; run < 40; ++run) {
        // The child sends one byte through this pipe once it is writing, and the parent waits for
        // it, so the kill cannot come before the log is in use.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            services::JsonLinesAnalytics log(file, [] { return std::string("t"); }, 8192);
            // Says when it is well under way, then keeps writing until it is killed.
            for (int i = 0;; ++i) {
                log.NewDesignEvent("run_" + std::to_string(run) + "_event_" + std::to_string(i));
                // The signal comes after event 5 in run 0, 15 in run 10 and 5 again in run 11,
                // which spreads the kills over different states of the file. _exit leaves at once,
                // without running the test program's own shutdown in the child.
                if (i == 5 + run % 11 && write(ready[1], "x", 1) != 1) _exit(1);
            }
        }
        // With the parent's copy of the write end closed, a child that dies early makes the read
        // below return 0 and fail, instead of blocking for ever.
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        kill(child, SIGKILL);
        int status = 0;
        // Collects the child and makes sure that it is gone before the next run opens the same
        // file.
        waitpid(child, &status, 0);
        // Counts only children ended by a signal; one that left through _exit(1) would bring the
        // total below 40.
        killedWhileWriting += WIFSIGNALED(status);
    }
    EXPECT_EQ(killedWhileWriting, 40);
    // Every line is whole JSON; none is cut.
    std::ifstream in(file, std::ios::binary);
    size_t lines = 0;
    for (std::string line; std::getline(in, line); ++lines)
        EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded()) << "line " << lines << ": " << line;
    EXPECT_GT(lines, 0u);
    // Read skips lines it cannot parse, so equal counts confirm that it skipped none.
    EXPECT_EQ(services::JsonLinesAnalytics::Read(file).size(), lines);
    fs::remove_all(dir);
}

TEST(AnalyticsLog, ALineCutByAPowerLossIsSkippedAndTheNextEventStartsAFreshLine) {
    const fs::path dir = FreshFolder("cut");
    const fs::path file = dir / services::JsonLinesAnalytics::FileName;
    // A whole line, then the start of another with no newline, as an interrupted write leaves it.
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the log opens it.
    std::ofstream(file, std::ios::binary) << R"({"time":"t","kind":"design","name":"whole"})" << "\n"
                                          << R"({"time":"t","kind":"desi)";
    services::JsonLinesAnalytics log(file, [] { return std::string("t"); });
    // Appended straight after the fragment, this event would join it in one broken line and be
    // lost as well.
    log.NewDesignEvent("after");
    const auto events = services::JsonLinesAnalytics::Read(file);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "whole");
    EXPECT_EQ(events[1].name, "after");
    fs::remove_all(dir);
}

} // namespace
