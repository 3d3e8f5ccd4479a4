#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

#include <memory>

namespace game {

// Registers the two purchase popups' templates under "Popups/BuyPopup" and
// "Popups/MakeupBuyPopup".
void RegisterWardrobePopups(engine::Engine& engine);

// The clothing purchase popup: a panel the size of the category bar, sliding in from the
// right into the bar's place, with the close button, the price, the buy button and the
// watch-advertisement button in one row.
std::unique_ptr<engine::Node> BuildBuyPopup(engine::Engine& engine);
// The makeup purchase popup: a centred panel under a ribbon title, the item's icon on a
// glow, the price, and the buy and watch-advertisement buttons.
std::unique_ptr<engine::Node> BuildMakeupBuyPopup(engine::Engine& engine);

namespace buy_popup_layout {
// Where the clothing popup's panel rests: exactly over the category bar it replaces.
inline constexpr engine::Vec3 ShownPosition{0, -475, 0};
// Wholly off the right edge of every screen up to 3:4 (1440 units wide, half the panel's
// 1080 beyond the edge's 720).
inline constexpr engine::Vec3 HiddenPosition{1300, -475, 0};
} // namespace buy_popup_layout

} // namespace game
