#pragma once
#include "engine/core/Signal.h"

// What the level-start popup tells whoever listens (the main-menu tutorial), so that
// progression needs no header of the tutorials. With no answer a call does nothing: the
// tutorial is optional.
namespace game::progression_slots {

// The level-start popup has grown in: MainMenuTutorialScript::TutorialStart.
inline engine::Signal<void()> StartPopupShown;
// A start button of the level-start popup was pressed:
// MainMenuTutorialScript::MainMenuStartTutorialComplete.
inline engine::Signal<void()> StartPopupMatchChosen;

} // namespace game::progression_slots
