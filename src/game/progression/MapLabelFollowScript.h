#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"

#include <vector>

namespace game {

// Keeps interface labels over world points: each label node is placed, every frame after
// the camera has moved, where its marker shows on screen plus its offset, or mirrored to
// the marker's other side when it would not fit on screen. A label that fits on neither
// side is hidden, so nothing is laid out off screen.
class MapLabelFollowScript : public engine::Component {
public:
    struct Follow {
        engine::Node* marker = nullptr;
        engine::Node* label = nullptr;
        // Layout units from the marker's place on screen to the label's centre.
        engine::Vec2 offset{};
    };
    engine::Camera* Cam = nullptr;
    std::vector<Follow> labels;

    // Places every label for the camera's position now.
    void Place();

protected:
    void Start() override { Place(); }
    void LateUpdate() override { Place(); }
};

} // namespace game
