#pragma once
#include "engine/core/Node.h"

#include <array>
#include <functional>

namespace engine {
class Button;
class ScrollView;
} // namespace engine

namespace game {

class GamePlayTutorialScript;
class TutorialHintScript;

namespace tutorials {

// Above the scene's interface, the header (7) and the popups of layers 3, 4 and 6, so a
// hint can point into the confirm dialog; under the exit alert (10) and the fade (20).
inline constexpr int TutorialCanvasOrder = 8;

// What the gameplay tutorial's hints point at, and the scroll views whose drags complete
// its scroll steps. Everything may be left null; a hint without a target shows its card
// alone, and a scroll step without its view never completes.
struct TutorialTargets {
    // The wardrobe item strip: steps 1 (tap an item) and 2 (swipe); also the tutorial's
    // CategoryItemScrollRect, kept from scrolling until the first item is chosen.
    engine::ScrollView* categoryItemScroll = nullptr;
    // The wardrobe category bar: step 3 (swipe).
    engine::ScrollView* categoryScroll = nullptr;
    // The button that switches to the makeup area: step 4.
    engine::Node* makeupButton = nullptr;
    // The makeup item strip: steps 5 (tap) and 6 (swipe); also MakeUpItemScrollRect.
    engine::ScrollView* makeupItemScroll = nullptr;
    // The makeup category bar: step 7 (swipe).
    engine::ScrollView* makeupCategoryScroll = nullptr;
    // The makeup area's back button: step 8.
    engine::Node* makeupBackButton = nullptr;
    // The preview button: step 9.
    engine::Node* previewButton = nullptr;
    // The confirm dialog's confirm button: step 10. The dialog is a popup that comes and
    // goes, so it is looked up every frame while the hint shows; null while it is not open.
    std::function<engine::Node*()> confirmButton;
};

// What BuildTutorialPanels made.
struct TutorialPanels {
    // On its own node "GamePlayTutorial", every panel field set.
    GamePlayTutorialScript* tutorial = nullptr;
    // "TutorialCanvas", holding the blocker and the eleven panels.
    engine::Node* canvas = nullptr;
    // The hints of steps 1 to 10 (index 0 is step 1).
    std::array<TutorialHintScript*, 10> hints{};
    // The last panel's button, which closes the tutorial.
    engine::Button* lastButton = nullptr;
};

// Builds under `canvasParent` (the scene's root) the tutorial canvas "TutorialCanvas"
// (shown) with the input blocker "InputBlockPanel" and the eleven hint panels (all
// hidden), and the tutorial component on "GamePlayTutorial". Call while building the
// gameplay scene, then AimTutorialPanels once the controls exist.
TutorialPanels BuildTutorialPanels(engine::Node* canvasParent);

// Points the hints at the controls, gives the tutorial its two scroll views, and binds
// the scroll steps' completions to the player's drags of the four scroll views.
void AimTutorialPanels(const TutorialPanels& panels, const TutorialTargets& targets);

} // namespace tutorials
} // namespace game
