// The features' content files: the shipped ones read cleanly; a faulty one is refused
// with a message naming the file and the field.
#include <gtest/gtest.h>

#include "game/features/content/FeatureContent.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using namespace game::features;

namespace {

// Both tests judge a reader by the string it returns: empty means success, otherwise it is a fault
// that opens with the file name. The first test reads the whole assets folder in one call and then
// compares list sizes with fixed counts. The second takes a table of broken texts, writes each one
// to a temporary folder and hands it to the reader that its file name selects. The table and that
// chain of names belong together, so a row for a further content file also needs its own branch.
TEST(FeatureContent, ShippedFilesReadCleanlyWithTheirPicturesPresent) {
    FeatureContentData data;
    // ASSERT rather than EXPECT, since the sizes below mean nothing after a failed read.
    ASSERT_EQ(ReadFeatureContent(RUNWAY_SOURCE_DIR "/assets", data), "");
    EXPECT_EQ(data.dailyReward.days.size(), 7u);
    EXPECT_EQ(data.spinWheel.sectors.size(), WheelSectors);
    // Tasks have only an upper bound here, so a shorter list passes; the other lists must match
    // their count exactly.
    EXPECT_LE(data.tasks.tasks.size(), MaxTaskCount);
    EXPECT_EQ(data.vote.options.size(), VoteOptionCount);
}

struct FaultCase {
    // Also selects the reader, by exact comparison.
    const char* file;
    const char* text;
    const char* message; // the start of the fault
};

// Only the start of one returned string is compared, so a row should carry a single fault. Indexes
// in the paths count from 0. Bounds are strict where the text says so: the vote row has 9 for both
// minimum and maximum, and equal values are refused.
const FaultCase kFaults[] = {
    {"daily_reward.json", R"({"TimeInSecond": 10, "Multiplier": 2, "Days": []})",
     "daily_reward.json: Days: expected 1 to 7 entries, found 0"},
    {"daily_reward.json",
     R"({"TimeInSecond": 10, "Multiplier": 2, "Days": [{"BgSpriteIndex": 0, "Rewards": [{"Kind": "Coin", "RewardTitle": "1", "Reward": -5, "RewardIcon": "ui/coin"}]}]})",
     "daily_reward.json: Days[0].Rewards[0].Reward: expected a whole number from 1"},
    {"daily_reward.json",
     R"({"TimeInSecond": 10, "Multiplier": 2, "Days": [{"BgSpriteIndex": 0, "Rewards": [{"Kind": "Diamond", "RewardTitle": "1", "Reward": 5, "RewardIcon": "ui/coin"}]}]})",
     "daily_reward.json: Days[0].Rewards[0].Kind: expected \"Coin\" or \"Gems\""},
    {"daily_reward.json",
     R"({"TimeInSecond": 10, "Multiplier": 2, "Days": [{"BgSpriteIndex": 0, "Rewards": [{"Kind": "Coin", "RewardTitle": "1", "Reward": 5, "RewardIcon": "ui/nothing"}]}]})",
     "daily_reward.json: Days[0].Rewards[0].RewardIcon: no sprite \"ui/nothing\""},
    {"spin_wheel.json", R"({"CurrencyRequiredforSpin": 10, "MaxAdWatch": 3, "Sectors": []})",
     "spin_wheel.json: Sectors: expected 8 entries, found 0"},
    {"tasks.json",
     R"({"RewardMultiplier": 2, "Tasks": [{"TaskDescription": "x", "Reward": 5, "CurrencyIconIndex": 0, "MaxTaskValue": 0, "TaskTypeIndex": 0}]})",
     "tasks.json: Tasks[0].MaxTaskValue: expected a whole number from 1"},
    {"tasks.json", R"({"RewardMultiplier": 2, "Tasks": [], "Extra": 1})", "tasks.json: Extra: unknown field"},
    {"vote.json",
     R"({"CashVoteAllow": 5, "CashReward": 50, "CashMultiplier": 2, "GemsVoteAllow": 5, "GemsReward": 5, "GemsMultiplier": 2, "Options": [{"VoteIcon": "ui/star", "MinVoteValue": 9, "MaxVoteValue": 9}, {"VoteIcon": "ui/star", "MinVoteValue": 1, "MaxVoteValue": 2}, {"VoteIcon": "ui/star", "MinVoteValue": 1, "MaxVoteValue": 2}, {"VoteIcon": "ui/star", "MinVoteValue": 1, "MaxVoteValue": 2}]})",
     "vote.json: Options[0].MaxVoteValue: expected a number above MinVoteValue"},
    {"store.json", R"({"FreeCash": 100, "FreeCashIcon": "ui/coin", "FreeGems": 10})", "store.json: FreeGemsIcon: missing"},
    {"store.json", "{\"FreeCash\": 100,", "store.json: not valid JSON"},
};

TEST(FeatureContent, AFaultNamesTheFileAndTheField) {
    const fs::path dir = fs::temp_directory_path() / "runway_feature_content_test";
    fs::create_directories(dir);
    for (const FaultCase& c : kFaults) {
        SCOPED_TRACE(c.text);
        const fs::path file = dir / c.file;
        // The unnamed stream closes at the end of this statement, so the text is on disk before a
        // reader opens it. Opening also truncates, which lets several rows reuse the same file
        // name.
        std::ofstream(file) << c.text;
        // The real art folder, so that a picture such as "ui/coin" can be found and the icon row
        // fails for "ui/nothing" alone.
        const std::string art = RUNWAY_SOURCE_DIR "/assets/art";
        std::string error;
        const std::string name = c.file;
        if (name == "daily_reward.json") {
            DailyRewardContent out;
            error = ReadDailyReward(file.string(), out, art);
        } else if (name == "spin_wheel.json") {
            SpinWheelContent out;
            error = ReadSpinWheel(file.string(), out, art);
        } else if (name == "tasks.json") {
            TaskContent out;
            error = ReadTasks(file.string(), out);
        } else if (name == "vote.json") {
            VoteContent out;
            error = ReadVote(file.string(), out, art);
        } else {
            // Takes every name not matched above, so a misspelt file name in the table would be
            // read as the store.
            StoreContent out;
            error = ReadStore(file.string(), out, art);
        }
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // "starts with" test. An empty error, meaning the faulty text was accepted, fails it too.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
    fs::remove_all(dir);
}

} // namespace
