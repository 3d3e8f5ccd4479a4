#pragma once
#include "game/features/tasks/TaskData.h"

#include <cstdint>
#include <string>
#include <vector>

// The retention features' content, one file each under assets/data/: the daily calendar,
// the spin wheel, the task list, the vote options and the store's free offers. Read
// through the content reader; a fault names the file and the field.
namespace game::features {

// Which grant a reward is bound to.
enum class RewardKind : int32_t { Coin = 0, Gems = 1 };

struct RewardContent {
    RewardKind kind = RewardKind::Coin;
    std::string title;
    int32_t amount = 0;
    std::string icon; // sprite name
};

struct CalendarDay {
    // Index into the day-tile art (0 an ordinary day, 1 the big day).
    int32_t bgSpriteIndex = 0;
    std::vector<RewardContent> rewards;
};

struct DailyRewardContent {
    float timeInSecond = 10;
    int32_t multiplier = 2;
    std::vector<CalendarDay> days;
};

struct SpinWheelContent {
    int32_t currencyRequiredforSpin = 10;
    int32_t maxAdWatch = 3;
    float inRotTime = 0.2f, inRotAngle = 5, mainRotTime = 1, outRotTime = 0.2f, outRotAngle = 5;
    int32_t mainRotEase = 0;
    int32_t spinSpeedMultiplier = 1;
    int32_t spinDir = 0; // 0 counter-clockwise, 1 clockwise
    std::vector<RewardContent> sectors;
};

struct TaskContent {
    int32_t rewardMultiplier = 2;
    std::vector<TaskData> tasks;
};

struct VoteOption {
    std::string icon;
    int32_t minVoteValue = 0, maxVoteValue = 1; // drawn from [min, max)
};

struct VoteContent {
    int32_t cashVoteAllow = 5, cashReward = 50, cashMultiplier = 2;
    int32_t gemsVoteAllow = 5, gemsReward = 5, gemsMultiplier = 2;
    std::vector<VoteOption> options;
};

struct StoreContent {
    int32_t freeCash = 100;
    std::string freeCashIcon = "ui/coin";
    int32_t freeGems = 10;
    std::string freeGemsIcon = "ui/gem";
};

struct FeatureContentData {
    DailyRewardContent dailyReward;
    SpinWheelContent spinWheel;
    TaskContent tasks;
    VoteContent vote;
    StoreContent store;
};

// Days the calendar popup has room for, sectors the wheel's art is drawn with, rows of
// vote options, tasks the daily reset covers.
inline constexpr size_t MaxCalendarDays = 7;
inline constexpr size_t MaxRewardsPerDay = 2;
inline constexpr size_t WheelSectors = 8;
inline constexpr size_t VoteOptionCount = 4;
inline constexpr size_t MaxTaskCount = 10;
inline constexpr int32_t DayTileKinds = 2;

// Each returns "" or the first fault ("daily_reward.json: Days[2].Rewards[0].Reward: ...").
// With `artDir`, every picture must be a sprite there.
std::string ReadDailyReward(const std::string& file, DailyRewardContent& out, const std::string& artDir = "");
std::string ReadSpinWheel(const std::string& file, SpinWheelContent& out, const std::string& artDir = "");
std::string ReadTasks(const std::string& file, TaskContent& out);
std::string ReadVote(const std::string& file, VoteContent& out, const std::string& artDir = "");
std::string ReadStore(const std::string& file, StoreContent& out, const std::string& artDir = "");

// All five from <assets>/data, pictures checked against <assets>/art.
std::string ReadFeatureContent(const std::string& assetsDir, FeatureContentData& out);

// The game's feature content, read once per process from the assets folder the catalogue
// uses. When a file is faulty the defaults above stand (an empty calendar, wheel, list)
// and Error() names the fault; validate-content and the tests keep shipped content clean.
class FeatureContent {
public:
    static const FeatureContentData& Get();
    static const std::string& Error();
    // Forgets the loaded content; the next Get() reads the files again.
    static void Reset();
};

} // namespace game::features
