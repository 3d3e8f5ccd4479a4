#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/progression/LevelData.h"

namespace game {

// Shows a random character picture each time it is enabled.
class VotePanelRandomSelectScript : public engine::Component {
public:
    // The pictures (the level content's characters); none leaves the image as it is.
    const CharacterData* characterData = nullptr;
    engine::Image* CharacterImage = nullptr;

protected:
    void OnEnable() override;
};

} // namespace game
