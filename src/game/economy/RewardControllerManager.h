#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/StaticSlot.h"
#include "game/economy/ShowReward.h"

#include <deque>
#include <vector>

namespace game {

// The reward presentation: grants and shows a list of rewards one after another. For each
// reward its grant callback runs, then a reward popup shows its icon and "+amount" for 3 s
// and closes; 0.3 s later the next reward follows (3.3 s per reward). One per scene that
// pays such lists; it answers its slots only while enabled.
class RewardControllerManager : public engine::Component {
public:
    // --- signal slots (static) ---
    // Presents a list (the daily reward and the spin wheel call it). A list that arrives
    // while another is presented waits its turn and follows it, so every reward paid is
    // granted and shown exactly once, in the order the lists came. A list sent while no
    // manager is enabled is not presented and nothing of it is granted.
    using rewardshow = engine::Signal<void(std::vector<ShowReward> showreward)>;
    // Called by each reward popup as it opens.
    using rewardshowsoundplay = engine::Signal<void()>;
    static inline engine::StaticSlot<rewardshow> RewardShow;
    static inline engine::StaticSlot<rewardshowsoundplay> RewardShowSoundPlay;

    // --- state ---
    std::vector<ShowReward> ShowRewardData;
    // True while a presentation runs.
    bool RewardCollect = false;
    // Index of the reward on screen; -1 before the first.
    int RewardCounter = 0;
    int TotalReward = 0;
    // Lists that arrived during a presentation, oldest first; each follows the one before.
    std::deque<std::vector<ShowReward>> WaitingRewardData;
    // A scene event for a sound per reward popup. Not invoked: the rewards' own grant
    // callbacks play their sounds.
    engine::Signal<void()> RewardShowSound;

    // The popup layer the reward popups are asked for (the controller ignores it: they
    // open over whatever is open).
    static constexpr int RewardPopupLayer = 6;

    void RewardShowFunction(std::vector<ShowReward> showreward);
    // Goes on to the next reward, then to the next waiting list, or ends the presentation
    // after the last.
    void RewardClaimFunction();
    // Grants the reward at RewardCounter, then opens its popup.
    void RewardAdd();
    // Plays nothing.
    void RewardShowSoundPlayFunction() {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection m_rewardShow, m_soundPlay;
};

} // namespace game
