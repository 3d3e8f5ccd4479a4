/*
 * Creates the calendar's node and fills its script from the loaded content and from the sprites
 * and colours fixed here. Each reward gets a callback leading to the DailyRewardAddScript on the
 * same node, so whoever pays it passes an amount and need not look at the currency. The menu
 * button is built separately and is given no pointer to that node.
 */
#include "game/features/daily_reward/DailyRewardBuilder.h"

#include "game/features/FeatureButtonWidgets.h"
#include "game/features/content/FeatureContent.h"
#include "game/features/daily_reward/DailyRewardAddScript.h"
#include "game/features/daily_reward/DailyRewardMainButtonScript.h"
#include "game/features/daily_reward/DailyRewardScript.h"
#include "game/ui/UiArt.h"

namespace game::features {

namespace {
// Claimed, current and future tiles for each BgSpriteIndex: an ordinary day, the big day.
const std::vector<std::string> CollectSprites{"ui/day_claimed", "ui/day_big_claimed"};
// The three lists share one index, so they must keep the same length and order.
const std::vector<std::string> CurrentSprites{"ui/day_current", "ui/day_big_current"};
const std::vector<std::string> NextSprites{"ui/day_next", "ui/day_big_next"};
constexpr engine::Color ClaimedTextColor = engine::Color::Hex(0x8E86A3);
} // namespace

void BuildDailyReward(engine::Node& root) {
    engine::Node* node = root.CreateChild("DailyReward");
    auto* script = node->AddComponent<DailyRewardScript>();
    auto* add = node->AddComponent<DailyRewardAddScript>();
    const DailyRewardContent& content = FeatureContent::Get().dailyReward;
    script->TimeInSecond = content.timeInSecond;
    script->Multiplier = content.multiplier;
    script->CollectSprite = CollectSprites;
    script->CurrentSprite = CurrentSprites;
    script->NextSprite = NextSprites;
    script->DefaultTextColor = art::colors::White;
    script->RewardClaimTextColor = ClaimedTextColor;
    // The callbacks hold a Ref instead of the raw pointer, so they can tell when the component is
    // gone and then do nothing.
    engine::Ref<DailyRewardAddScript> grant(add);
    for (const CalendarDay& day : content.days) {
        DailyRewardData& data = script->dailyRewardData.emplace_back();
        data.BgSpriteIndex = day.bgSpriteIndex;
        for (const RewardContent& reward : day.rewards) {
            RewardData& r = data.rewardData.emplace_back();
            r.rewardType = reward.kind == RewardKind::Gems ? RewardType::Gems : RewardType::Coin;
            r.RewardTitle = reward.title;
            r.Reward = reward.amount;
            r.RewardIcon = reward.icon;
            // The amount is a parameter and not captured from the content, so a caller can pass a
            // multiplied one: a reward of 50 doubled arrives as 100.
            if (reward.kind == RewardKind::Gems)
                r.RewardCallBack = [grant](int32_t amount) {
                    if (auto* g = grant.Get()) g->GemsAdd(amount);
                };
            else
                r.RewardCallBack = [grant](int32_t amount) {
                    if (auto* g = grant.Get()) g->CoinAdd(amount);
                };
        }
    }
}

void BuildDailyRewardButton(engine::Node& column, engine::Vec2 position) {
    const FeatureButton button =
        AddFeatureButton(column, "DailyRewardButton", {"ui/daily_reward_button", {150, 150}}, position, "Reward");
    auto* script = button.node->AddComponent<DailyRewardMainButtonScript>();
    // The caption doubles as the countdown, so "Reward" shows until the script writes to it.
    script->TimerText = button.label;
    script->HintObject = button.hint;
}

} // namespace game::features
