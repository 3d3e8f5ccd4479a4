#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/features/daily_reward/DailyRewardData.h"

#include <string>
#include <vector>

namespace game {

// One reward slot of a day button.
struct DailyRewardButtonData {
    engine::Image* RewardIcon = nullptr;
    engine::Text* RewardAmountText = nullptr;
    // The glow behind the icon while the day waits to be claimed.
    engine::Node* ParticleObject = nullptr;
};

// One day of the calendar popup. It only displays: its button is made non-interactive
// when it wakes.
class DailyRewardButtonScript : public engine::Component {
public:
    int32_t ButtonID = 0;
    engine::Node* ClaimRewardTick = nullptr;
    engine::Text* DayText = nullptr;
    // The outline drawn under DayText; switched off for claimed days, never back on.
    engine::Node* TextOutLine = nullptr;
    engine::Button* RewardButton = nullptr;
    engine::Image* BGImage = nullptr;
    std::vector<DailyRewardButtonData> ButtonData;

    // Seconds of one half of an icon's pulse, and its largest scale.
    static constexpr float PulseTime = 0.5f;
    static constexpr float PulseScale = 1.25f;

    void SetData(std::string bgimage, int32_t day, const std::vector<RewardData>& rewarddata, bool particlecheck,
                 bool effectimage, engine::Color textcolor, bool TickCheck);
    void SetData(bool particlecheck, bool effectimage, bool TickCheck);
    // True: the reward icons pulse for ever; false: they stop at scale 1.
    void AnimationObject(bool AnimationCheck);
    // Hides (false) or shows (true) the reward icons, while a reward popup covers them.
    void IconsVisible(bool status);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ShowParticles(bool show);
};

} // namespace game
