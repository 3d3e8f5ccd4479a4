#pragma once
#include <memory>

namespace engine {
class Engine;
class Node;
} // namespace engine

namespace game {

// "Popups/SettingPopup": the panel with its "Settings" ribbon, the sound and music rows
// (icon, name, switch), the privacy-policy and terms-of-use buttons and the close button.
std::unique_ptr<engine::Node> BuildSettingPopup(engine::Engine& engine);
// Registers the shell's popup templates under their paths.
void RegisterShellPopups(engine::Engine& engine);

} // namespace game
