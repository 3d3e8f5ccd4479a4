#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/StepSequence.h"
#include "engine/ui/Button.h"
#include "game/economy/ShowReward.h"
#include "game/features/spin_wheel/SpinWheelReward.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class SpinWheelItemScript;
class SpinWheelPointerScript;

// The wheel's mechanics. The result is drawn before the wheel moves (uniformly, anew every
// frame while idle); the spin then swings back, turns at least one whole turn plus the
// way to the drawn sector, overshoots and settles back onto it, frame by frame through a
// value tween of the step sequence. Rotations are degrees about the view axis, positive
// counter-clockwise.
class SpinWheelControllerScript : public engine::Component {
public:
    // --- scene references ---
    engine::Node* SpinWheel = nullptr;
    // Watched, not owned: it goes with the popup, possibly before the wheel.
    engine::Ref<SpinWheelPointerScript> pointerAnimator;
    engine::Button* WatchAdSpinButton = nullptr;
    engine::Button* spinButton = nullptr;
    engine::Button* closeButton = nullptr;
    std::vector<SpinWheelItemScript*> spinWheelItem;
    // Runs after each spin, when set.
    std::function<void()> resultEvent;

    // --- motion settings (Validate keeps them in range) ---
    float inRotTime = 0.2f;    // 0..1 s of back-swing
    float inRotAngle = 5;      // 0..10 degrees of back-swing
    float mainRotTime = 1;     // at least 0.1 s of main spin
    engine::Ease mainRotEase = engine::Ease::Linear;
    float outRotTime = 0.2f;   // 0..1 s of settle-back
    float outRotAngle = 5;     // 0..10 degrees of overshoot
    float spinStartDelay = 0;  // at least 0 s before the back-swing
    int32_t spinSpeedMultiplier = 1; // at least 1 whole extra turn
    SpinDir spinDir = SpinDir::Counter;

    // --- run-time state ---
    int32_t rand = 0;
    int32_t sectorsCount = 0;
    float sectorAngleDeg = 0;
    int32_t currSector = 0;
    int32_t nextSector = 0;
    float angleSpeed = 0;
    float rotDirF = 1;
    int32_t SpinWheelItemCounter = 0;

    // Fills the next sector.
    void SpinWheelItemDataSet(std::string icon, std::string rewardtitle, int32_t reward,
                              std::function<void(int32_t)> rewardcallback);
    // The paid spin: clears the highlights and asks for the price.
    void StartSpin();
    // The spin itself; ignored while a spin runs.
    void StartSpin(std::function<void()> completeCallBack);
    void WatchAdStartSpin();
    void SuccessfullyBuy() { StartSpin(std::function<void()>{}); }
    void FailedBuy() {}
    void AllspinWheelItemHighlightDisable();
    void SpinWheelButtonStatus();
    float GetAngleToNextSector(int32_t nextOrderPosition);
    void UpdateRand();
    void CancelSpin();
    void CheckResult();
    void Validate();
    bool IsSpinning() const { return m_spin.IsRunning(); }
    // The wheel's turn in degrees since the popup opened.
    float WheelAngle() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { CancelSpin(); }

private:
    void RotateWheel(std::function<void()> completion);
    void Turn(float degrees);
    void SetButtons(bool interactable);
    void ResetPointer();
    EventClass* Events();

    engine::StepSequence m_spin;
    // The drawn sector's reward while a spin runs (granted if the wheel is taken away).
    std::optional<ShowReward> m_pending;
};

} // namespace game
