#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace game {

// Shows a random character picture each time it is enabled (the character pictures'
// owner answers the lookup; without an answer the picture stays as it is).
class VotePanelRandomSelectScript : public engine::Component {
public:
    engine::Image* CharacterImage = nullptr;

protected:
    void OnEnable() override;
};

} // namespace game
