#pragma once
#include <cstdint>
#include <string>

#include "engine/core/ProcessState.h"

namespace game {

// The state of the match being set up or played. Static and in memory only: the main
// menu fills it, the gameplay scene reads it, and nothing of it is saved. Values stay
// until the next match overwrites them. Main thread only.
class StaticVariableScript {
public:
    // Index (from 0) of the level being played; the player sees this plus 1.
    static inline int32_t CurrentLevel = 0;
    // Running scores of the current match.
    static inline int32_t PlayerScore = 0;
    static inline int32_t OtherPlayerScore = 0;
    // true: the player's score is compared with ScoreRequired; false: with OtherPlayerScore.
    static inline bool SinglePlayerCheck = true;
    // The match's mode, chosen by the mode roulette; selects the wardrobe's catalogue.
    static inline int32_t CurrentMode = 0;
    static inline std::string OtherPlayerName;
    // The rival's picture as the match search settled on it ("" until a search ends), so
    // the results show the same face.
    static inline std::string OtherPlayerIcon;
    // The score to reach in the current level; also the rival's total.
    static inline int32_t ScoreRequired = 0;
    // Coins paid for a won or a lost match.
    static inline int32_t WinReward = 0;
    static inline int32_t LoseReward = 0;

    // Sets ScoreRequired, WinReward and LoseReward, in that order; nothing else.
    static void PlayDataSet(int32_t scorerequired, int32_t winreward, int32_t losereward);

private:
    // Every field back to its process-start value. Owned by the process state: each
    // session starts and ends with the defaults, as a new process would.
    static void ResetToDefaults();
    static bool AtDefaults();
    static inline engine::ResetHook MatchStateReset{&ResetToDefaults, &AtDefaults};
};

} // namespace game
