#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace game {

// A trial of the reward fly-in: 5 s after its first frame it flies `RewardAmount` from
// StartPosition to TargetPosition and writes each credit to the debug log instead of the
// wallet ("Extra Amount >>>>   " with the remainder, "Reward Amount >>>>   " with each share).
class TestRewardAddAnimation : public engine::Component {
public:
    std::string Icon;
    engine::Node* StartPosition = nullptr;
    engine::Node* TargetPosition = nullptr;
    // A digit text.
    std::string RewardAmount = "0";
    std::shared_ptr<const engine::AudioClip> Sound;
    engine::Vec3 IconScale = engine::Vec3::One();

    // Seconds from the first frame to the fly-in.
    static constexpr float StartDelay = 5.f;

protected:
    void Start() override;

private:
    engine::Routine StartAfterDelay();
};

} // namespace game
