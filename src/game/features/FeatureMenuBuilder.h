#pragma once
#include "engine/core/Node.h"

// The retention features' part of the main menu: their managers (the day clock first, so
// the daily reset happens before any feature reads its counters) and their buttons.
namespace game::features {

// Under the scene's root: "DayClock" and the features' managers with their content.
void BuildFeatureManagers(engine::Node& root);
// The feature buttons in the menu's side columns ("LeftButtons", "RightButtons").
void BuildFeatureButtons(engine::Node& leftButtons, engine::Node& rightButtons);
// The bottom bar's feature tabs ("StoreTab", "TasksTab", "VoteTab") open their popups after
// the tab has selected itself.
void WireFeatureTabs(engine::Node& bottomBar);
// What the features draw just above the popups (the vote screen's character); after the
// popup frame.
void BuildFeatureOverlays(engine::Node& root);

} // namespace game::features
