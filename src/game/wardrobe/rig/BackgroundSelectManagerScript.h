#pragma once
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

#include <string>
#include <vector>

namespace game {

// Picks the stage's background: each time it is enabled, one of BackgroundSprites chosen
// uniformly at random (the engine's random numbers) goes on Background.
class BackgroundSelectManagerScript : public engine::Component {
public:
    engine::SpriteRenderer* Background = nullptr;
    // Candidate pictures; with none the background is left as it is.
    std::vector<std::string> BackgroundSprites;

    void BackgroundSet();

protected:
    void OnEnable() override { BackgroundSet(); }
};

} // namespace game
