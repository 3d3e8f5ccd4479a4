#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "game/match/MatchRules.h"

#include <memory>

// The templates of the match's popups, registered under their paths by RegisterMatchPopups.
namespace game {

std::unique_ptr<engine::Node> BuildConfirmPopup(engine::Engine& engine);
std::unique_ptr<engine::Node> BuildNoticePopup(engine::Engine& engine);
std::unique_ptr<engine::Node> BuildSingleMatchPopup(engine::Engine& engine);
std::unique_ptr<engine::Node> BuildMatchPopup(engine::Engine& engine);
std::unique_ptr<engine::Node> BuildWinPopup(engine::Engine& engine);
std::unique_ptr<engine::Node> BuildSingleWinPopup(engine::Engine& engine);

void RegisterMatchPopups(engine::Engine& engine);

namespace match_layout {
// Local vertical positions of the confirm sheet: below the screen, and shown.
inline constexpr float ConfirmHiddenY = -1250;
inline constexpr float ConfirmShownY = -700;
// The results popup's multiplier cells.
inline constexpr const auto& MultiplierValues = match_rules::ResultMultiplierValues;
} // namespace match_layout

} // namespace game
