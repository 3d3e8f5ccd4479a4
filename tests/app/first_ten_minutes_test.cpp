// A new player's first minutes through the real program, then a restart on the same data.
#include <gtest/gtest.h>

#include "app/RunGame.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using runway_binary::Outcome;
using runway_binary::RunGame;

// Runs the built game twice as a separate process on one data folder, so progress can reach the
// second run only through what the first left on disk. The scripts do the checking and report
// through the exit code.
TEST(FirstTenMinutes, TwoLevelsThenARestartKeepsTheProgressAndTheTutorialsDone) {
    const auto data = std::filesystem::temp_directory_path() / "runway_first_ten_minutes";
    // Data left by an earlier run would make the player no longer new.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    const std::string scripts = std::string(RUNWAY_SOURCE_DIR) + "/tests/scripts/";
    const std::string common = "--headless --data-dir " + data.string() + " --script " + scripts;
    const Outcome first = RunGame(common + "first_ten_minutes.txt");
    ASSERT_EQ(first.code, 0) << first.output;
    ASSERT_TRUE(std::filesystem::exists(data / "save.db"));
    const Outcome restart = RunGame(common + "first_ten_minutes_restart.txt");
    EXPECT_EQ(restart.code, 0) << restart.output;
}

} // namespace
