/*
 * Assembles the main-menu tutorial as a holder node with the script on it and the canvas as its
 * child. The script can therefore hide the canvas without switching off its own node. The finished
 * parts reach the script through its public fields at the end.
 */
#include "game/tutorials/MainMenuTutorialBuilder.h"

#include "engine/core/Engine.h"
#include "game/tutorials/MainMenuTutorialScript.h"
#include "game/tutorials/TutorialPanelsBuilder.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"

namespace game::tutorials {

namespace {
using engine::Vec2;
// Above the level-start popup's card, clear of its buttons; both stay centred.
constexpr Vec2 CardPosition{0, 520};
// The card spans y 390 to 650, and the text box leaves 60 units free at each side and 40 above and
// below.
constexpr Vec2 CardSize{820, 260};
constexpr Vec2 TextSize{700, 180};
constexpr float BlockerAlpha = 0.35f;
constexpr const char* StartHint = "Pick Solo to beat the level's score, or Versus to face a rival!";
} // namespace

MainMenuTutorialScript* BuildMainMenuTutorial(engine::Node& root) {
    engine::Node* holder = root.CreateChild("MainMenuTutorial");
    auto* tutorial = holder->AddComponent<MainMenuTutorialScript>();
    engine::Node* canvas = widgets::AddCanvas(*holder, "MainMenuTutorialCanvas", TutorialCanvasOrder);

    // The tint is a copy, so the alpha of 0.35 applies to this blocker alone.
    engine::Color dim = art::colors::Dim;
    dim.a = BlockerAlpha;
    engine::Node* blocker = widgets::AddScreenColor(*canvas, "UiBlockPanel", dim)->GetNode();

    engine::Image* card = widgets::AddSliced(*canvas, "StartPanel", art::Panel, CardPosition, CardSize, 0.7f);
    card->raycastTarget = false;
    widgets::LabelStyle style;
    style.fontSize = 44;
    widgets::AddLabel(*card->GetNode(), "Text", StartHint, {0, 0}, TextSize, style);
    card->GetNode()->SetActive(false);

    tutorial->MainCanvas = canvas;
    tutorial->MainMenuTutorialStarPanel = card->GetNode();
    tutorial->UiBlockanel = blocker;
    return tutorial;
}

} // namespace game::tutorials
