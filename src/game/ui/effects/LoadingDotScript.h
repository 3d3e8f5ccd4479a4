#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

// The animated "Loading" label: "Loading.", "Loading..", "Loading...", "Loading", one
// step every 0.2 s, from the beginning each time it is shown.
class LoadingDotScript : public engine::Component {
public:
    engine::Text* LoadingText = nullptr;
    std::string LoadingString = "Loading";
    // Dots shown.
    int count = 0;

    static constexpr const char* LoadingWord = "Loading";
    static constexpr int MaxDots = 3;
    // Seconds between two steps.
    static constexpr float StepTime = 0.2f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine LoadingDot();
};

} // namespace game
