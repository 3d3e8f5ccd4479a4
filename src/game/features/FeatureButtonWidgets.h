#pragma once
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/ui/UiArt.h"

#include <string>

namespace game::features {

// A round feature button of the main menu's side columns with a label under it and a
// hidden attention marker on its corner.
struct FeatureButton {
    engine::Node* node = nullptr; // holds the engine::Button
    engine::Text* label = nullptr;
    engine::Node* hint = nullptr;
};
FeatureButton AddFeatureButton(engine::Node& column, const std::string& name, const art::Sprite& icon,
                               engine::Vec2 position, std::string label);

} // namespace game::features
