#pragma once
#include "engine/core/Signal.h"

// What progression tells the subsystems above it (the tutorials, the main menu's shell),
// so that it needs none of their headers; they, or the scene that joins them, answer.
// With no answer a call does nothing.
namespace game::progression_slots {

// The level-start popup has grown in: MainMenuTutorialScript::TutorialStart.
inline engine::StaticSlot<void()> StartPopupShown;
// A start button of the level-start popup was pressed:
// MainMenuTutorialScript::MainMenuStartTutorialComplete.
inline engine::StaticSlot<void()> StartPopupMatchChosen;

// A level of the level list was chosen: MainMenuControllerScript::MapButtonClick, which
// selects the map tab and closes any popup. The main-menu scene joins the two.
inline engine::StaticSlot<void()> MapButtonClick;

} // namespace game::progression_slots
