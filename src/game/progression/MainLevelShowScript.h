#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

// The main menu's level number: the saved level + 1, shown on the first frame.
class MainLevelShowScript : public engine::Component {
public:
    engine::Text* LevelText = nullptr;

protected:
    void Start() override;
};

} // namespace game
