#pragma once
#include "engine/core/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class ModeItemScript;

// The mode roulette of the match popups: lights 35 random mode cells at 0.1-s steps, rests
// 1 s on the last, makes it the match's CurrentMode and pops the Start button in. The
// Start button loads the gameplay scene behind the loading screen. Each popup runs one
// roulette.
class RandomModeSelectScript : public engine::Component {
public:
    // --- scene values ---
    // The main-menu tutorial's hand over the Start button.
    engine::Node* TutorialHand = nullptr;
    std::string SceneName = "GamePlay";
    // One cell per mode, in mode-index order.
    std::vector<ModeItemScript*> ModeItem;
    engine::Node* StartButton = nullptr;

    // --- state ---
    int32_t RandomlyCounter = 0;
    ModeItemScript* PreviousModeItem = nullptr;

    static constexpr int32_t RouletteSteps = 35;
    static constexpr float StepTime = 0.1f;
    static constexpr float SettleTime = 1.f;
    static constexpr float StartButtonScaleTime = 0.35f;

    // Starts the roulette (the versus popup's reveal animation calls it; the single-player
    // popup starts it itself). A second start while it runs is ignored.
    void RandomModeSelect();
    // The Start button; only its first press counts.
    void StartLevelFunction();

protected:
    // Hides the Start button.
    void Start() override;

private:
    engine::Routine RandomModeSelectRoutine();
    bool m_started = false;
    bool m_leaving = false;
};

} // namespace game
