/*
 * Builds the gameplay tutorial's canvas in code and connects it to the scene's controls. It works
 * in two stages: BuildTutorialPanels creates the panels, the blocker and the tutorial component,
 * and AimTutorialPanels later gives the hints their targets and binds the scroll steps. One index,
 * the step number minus one, runs through the Hints table, the built hints, the panel fields and
 * the aims, so these lists must keep the same order. Creation order on the canvas matters too,
 * because later nodes lie over earlier ones.
 */
#include "game/tutorials/TutorialPanelsBuilder.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/tutorials/GamePlayTutorialScript.h"
#include "game/tutorials/LastTutorialButtonScript.h"
#include "game/tutorials/TutorialHintScript.h"
#include "game/tutorials/TutorialScrollCompleteScript.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"

#include <iterator>
#include <string>

namespace game::tutorials {

namespace {
using engine::Color;
using engine::Vec2;

constexpr Vec2 FullScreen{engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};

// The hint card: a panel with a ribbon for the title and room for two lines of text.
constexpr Vec2 CardSize{860, 270};
constexpr Vec2 RibbonSize{700, 124};
constexpr Vec2 BodySize{760, 140};
// Around the card's centre the body spans y -92 to 48, which stays below the ribbon's lower edge
// at 67.
constexpr float BodyY = -22;
// Where a card waits while its control is not there (the upper middle of the stage).
constexpr Vec2 CardHome{0, 380};

// The last panel.
constexpr Vec2 LastCardSize{880, 600};
// Placed at y 60, this body spans -55 to 175 on the last card. The ribbon starts at 232 and the
// button's top edge is at -95, so changing one size means checking the other two.
constexpr Vec2 LastBodySize{760, 230};
constexpr Vec2 LastButtonSize{460, 160};

// The arrow, drawn pointing down with its tip at the origin.
constexpr float ArrowWidth = 46;
constexpr float ArrowHeadArm = 120;
// This is added to a piece's whole width and height, so 12 shows as a rim of 6 units on each side.
constexpr float ArrowOutline = 12;
// The drop belongs to the arrow's own space: when the pointer is turned by 180 degrees to point
// up, the shadow falls up and to the left instead.
constexpr Vec2 ArrowShadowDrop{7, -9};
constexpr Color ArrowFill = Color::Hex(0xFF5FA8);
constexpr Color RingColor = Color::Hex(0xFFE27A);
constexpr Color LastDim = Color::Hex(0x1C0F2BB3, true);

// One row per step: the name becomes the panel's node name, and the gesture selects both the
// arrow's motion and whether a ring shows.
struct HintText {
    const char* name;
    const char* title;
    const char* body;
    TutorialHintScript::Gesture gesture;
};

constexpr TutorialHintScript::Gesture Tap = TutorialHintScript::Gesture::Tap;
constexpr TutorialHintScript::Gesture Swipe = TutorialHintScript::Gesture::Swipe;

// Steps 1 to 10.
constexpr HintText Hints[10] = {
    {"TutorialStartPanel", "Let's get dressed!", "Tap any item to try it on.", Tap},
    {"CategoryItemTutorialScrollPanel", "So many clothes", "Swipe the item strip to see more.", Swipe},
    {"CategoryTutorialScrollPanel", "Pick a category", "Swipe the category bar for tops, dresses and more.", Swipe},
    {"MakeupButtonPressTutorialPanel", "Makeup time!", "Tap the makeup button.", Tap},
    {"MakeupItemSelectTutorialPanel", "A touch of colour", "Tap a makeup item to put it on.", Tap},
    {"MakeupItemTutorialScrollPanel", "More makeup", "Swipe the makeup items to see them all.", Swipe},
    {"MakeupCategoryTutorialScrollPanel", "Makeup kinds", "Swipe the makeup categories: lipstick, blush and more.",
     Swipe},
    {"BackToDressUpTutorialPanel", "Back to the wardrobe", "Tap back to return to your outfits.", Tap},
    {"PreviewTutorialPanel", "Ready for the runway?", "Tap preview to see your whole look.", Tap},
    {"ConfirmTutorialPanel", "Show the judges!", "Tap confirm to send your look down the runway.", Tap},
};

// Hints never take the pointer: the control under them must stay pressable.
engine::Image* Untouchable(engine::Image* image) {
    image->raycastTarget = false;
    return image;
}

void AddArrowPiece(engine::Node& parent, const std::string& name, Vec2 centre, Vec2 size, float angle,
                   Color color, float grow) {
    // Growing the size while keeping the centre widens the piece evenly, so layers with different
    // grow values stay aligned.
    engine::Image* piece =
        Untouchable(widgets::AddColor(parent, name, color, centre, {size.x + grow, size.y + grow}));
    piece->GetNode()->SetLocalEulerAngles({0, 0, angle});
}

// One layer of the arrow (shadow, outline or fill): a shaft and a chevron head.
void AddArrowLayer(engine::Node& pointer, const std::string& name, Vec2 offset, Color color, float grow) {
    // The arms meet at the tip; their square ends reach ArrowWidth / 2 / sqrt 2 further,
    // so they are raised by as much to put the point itself on the origin.
    const float lift = ArrowWidth * 0.3536f;
    // The factor 0.3536 is 1 / (2 * sqrt 2). An arm of 120 gives 42.4, and with the lift of 16.3
    // the arms are centred at x -42.4 and 42.4, y 58.7.
    const float arm = ArrowHeadArm * 0.3536f;  // half an arm's length along each axis
    // The shaft is 150 long and runs from y 40 to y 190, so its far end matches PointerLength,
    // which the hint script uses to space the card. Starting at 40 keeps its square end from
    // showing beside the point.
    const float shaftLength = TutorialHintScript::PointerLength - 40;
    AddArrowPiece(pointer, name + "Shaft", offset + Vec2{0, 40 + shaftLength / 2}, {ArrowWidth, shaftLength}, 0,
                  color, grow);
    // A turn of 45 degrees leans the upright bar's top to the left and brings its lower end to the
    // tip; the right arm mirrors it.
    AddArrowPiece(pointer, name + "Left", offset + Vec2{-arm, arm + lift}, {ArrowWidth, ArrowHeadArm}, 45, color,
                  grow);
    AddArrowPiece(pointer, name + "Right", offset + Vec2{arm, arm + lift}, {ArrowWidth, ArrowHeadArm}, -45, color,
                  grow);
}

engine::Node* AddPointer(engine::Node& hint) {
    // The node has no size of its own and its origin is the arrow's tip, so moving it places the
    // tip and turning it swings the arrow about the tip.
    engine::Node* pointer = widgets::AddRect(hint, "Pointer", {0, 0}, {0, 0});
    // The order is the drawing order: shadow at the bottom, then the white outline, then the fill,
    // which is not grown and so leaves the outline's rim visible.
    AddArrowLayer(*pointer, "Shadow", ArrowShadowDrop, art::colors::Shadow, ArrowOutline);
    AddArrowLayer(*pointer, "Outline", {0, 0}, art::colors::White, ArrowOutline);
    AddArrowLayer(*pointer, "Fill", {0, 0}, ArrowFill, 0);
    return pointer;
}

// The card's panel and ribbon with the title; returns the card.
engine::Node* AddCard(engine::Node& parent, Vec2 position, Vec2 size, const std::string& title) {
    engine::Image* card = Untouchable(widgets::AddSliced(parent, "Card", art::Panel, position, size, 0.8f));
    engine::Node& node = *card->GetNode();
    // The ribbon is centred 6 units below the card's top edge, so about half of it stands out
    // above. For a card 270 high it spans y 67 to 191, while the card ends at 135.
    engine::Image* ribbon =
        Untouchable(widgets::AddSliced(node, "Ribbon", art::PanelHeader, {0, size.y / 2 - 6}, RibbonSize, 0.7f));
    widgets::LabelStyle titleStyle;
    titleStyle.fontSize = 48;
    titleStyle.color = art::colors::White;
    titleStyle.shadow = true;
    // The ribbon's curled ends take 80 units a side.
    const Vec2 titleBox{RibbonSize.x - 160, RibbonSize.y - 36};
    widgets::AddLabel(*ribbon->GetNode(), "Title", title, {0, -2}, titleBox, titleStyle);
    // The title and its shadow are separate texts and need the same fitting, or they could shrink
    // to different sizes and drift apart. Both nodes are used without a null check, so the title
    // style must keep its shadow and these names must match those AddLabel gives.
    for (const char* name : {"TitleShadow", "Title"}) {
        engine::Text* label = ribbon->GetNode()->Find(name)->GetComponent<engine::Text>();
        // The title stays on one line and shrinks from 48 down to 34 at the least to fit its box.
        label->wrap = false;
        label->bestFit = true;
        label->maxSize = titleStyle.fontSize;
        label->minSize = 34;
    }
    return &node;
}

engine::Text* AddBody(engine::Node& card, Vec2 position, Vec2 size, const std::string& text) {
    widgets::LabelStyle style;
    style.fontSize = 46;
    engine::Text* body = widgets::AddLabel(card, "Body", text, position, size, style);
    // Longer sentences shrink a little rather than spill out of the card.
    body->bestFit = true;
    body->maxSize = 46;
    body->minSize = 32;
    return body;
}

TutorialHintScript* BuildHint(engine::Node& canvas, const HintText& text) {
    engine::Node* panel = widgets::AddRect(canvas, text.name, {0, 0}, FullScreen);
    // Stretching lets the panel take the canvas's real shape. The hint script reads this rectangle
    // as the screen when it picks a side for the card and clamps it.
    widgets::StretchFull(*panel);
    auto* hint = panel->AddComponent<TutorialHintScript>();
    hint->gesture = text.gesture;
    hint->CardHome = CardHome;

    // The ring is made before the arrow and the card so that both are drawn over it. Its size here
    // is only a start value, since the hint script sets it for each target.
    engine::Image* ring = Untouchable(widgets::AddImage(*panel, "Ring", {"ui/burst_ring", {256, 256}}, {0, 0}));
    ring->color = RingColor;
    hint->Ring = ring->GetNode();
    hint->Pointer = AddPointer(*panel);

    hint->Card = AddCard(*panel, CardHome, CardSize, text.title);
    AddBody(*hint->Card, {0, BodyY}, BodySize, text.body);
    // Panels start hidden; activating one runs the hint's OnEnable, which places the parts before
    // they are first seen.
    panel->SetActive(false);
    return hint;
}

// Returns the panel and hands the button back through the reference parameter, so the caller can
// expose it in the result.
engine::Node* BuildLastPanel(engine::Node& canvas, engine::Button*& button) {
    engine::Node* panel = widgets::AddRect(canvas, "LastTutorialPanel", {0, 0}, FullScreen);
    widgets::StretchFull(*panel);
    // A modal end note: the dim takes the pointer so the game waits for the button.
    widgets::AddScreenColor(*panel, "Dim", LastDim);
    engine::Node* card = AddCard(*panel, {0, 40}, LastCardSize, "You're a star!");
    AddBody(*card, {0, 60}, LastBodySize,
            "You know every move now. Dress up, wow the judges and win your first match!");
    widgets::AddImage(*card, "StarLeft", art::Star, {-LastCardSize.x / 2 + 40, LastCardSize.y / 2 - 10})
        ->raycastTarget = false;
    widgets::AddImage(*card, "StarRight", art::Star, {LastCardSize.x / 2 - 40, LastCardSize.y / 2 - 10})
        ->raycastTarget = false;
    button = widgets::AddTextButton(*card, "OkButton", art::ButtonPink, {0, -LastCardSize.y / 2 + 125},
                                    LastButtonSize, "Let's go!", 60);
    // The script looks for the Button on its own node when it wakes, so it has to be added to this
    // node after the button exists.
    button->GetNode()->AddComponent<LastTutorialButtonScript>();
    panel->SetActive(false);
    return panel;
}

// The viewport is the window the player sees, so the hint stays still while the content scrolls. A
// missing view gives a null target, which leaves the card at its home position without an arrow.
engine::Node* Viewport(engine::ScrollView* view) { return view ? view->Viewport() : nullptr; }

// Adds one watcher per scroll view to the tutorial's own node, so that node carries several
// components of this type. The member pointer selects which step a scroll completes.
void BindScroll(GamePlayTutorialScript& tutorial, engine::ScrollView* view,
                void (GamePlayTutorialScript::*complete)()) {
    if (!view) return;
    auto* watch = tutorial.GetNode()->AddComponent<TutorialScrollCompleteScript>();
    watch->ScrollView = view;
    // The callback holds a weak reference, so a scroll reported after the tutorial is destroyed
    // does nothing. Repeated scrolls are harmless because the completion functions test their step
    // themselves.
    engine::Ref<GamePlayTutorialScript> self(&tutorial);
    watch->OnPlayerScroll = [self, complete] {
        if (auto* t = self.Get()) (t->*complete)();
    };
}
} // namespace

TutorialPanels BuildTutorialPanels(engine::Node* canvasParent) {
    TutorialPanels built;
    // Without a parent the result has no tutorial, and AimTutorialPanels returns at once for such
    // a result.
    if (!canvasParent) return built;
    engine::Node* canvas = widgets::AddCanvas(*canvasParent, "TutorialCanvas", TutorialCanvasOrder);
    built.canvas = canvas;

    for (size_t i = 0; i < std::size(Hints); ++i)
        built.hints[i] = BuildHint(*canvas, Hints[i]);
    engine::Node* last = BuildLastPanel(*canvas, built.lastButton);

    // Clear but solid to the pointer; last, so it lies over every panel.
    engine::Node* blocker = widgets::AddScreenColor(*canvas, "InputBlockPanel", Color{0, 0, 0, 0})->GetNode();
    blocker->SetActive(false);

    // On its own node: hiding the canvas at the end must not stop the tutorial's routines.
    auto* tutorial = canvasParent->CreateChild("GamePlayTutorial")->AddComponent<GamePlayTutorialScript>();
    tutorial->TutorialCanvas = canvas;
    tutorial->InputBlockPanel = blocker;
    // Holds the addresses of the tutorial's fields, so the loop below fills the fields themselves.
    // The order must follow the Hints table: swapping two entries would show one step's text
    // during another step.
    engine::Node** panels[10] = {&tutorial->TutorialStartPanel,
                                 &tutorial->CategoryItemTutorialScrollPanel,
                                 &tutorial->CategoryTutorialScrollPanel,
                                 &tutorial->MakeupButtonPressTutorialPanel,
                                 &tutorial->MakeupItemSelectTutorialPanel,
                                 &tutorial->MakeupItemTutorialScrollPanel,
                                 &tutorial->MakeupCategoryTutorialScrollPanel,
                                 &tutorial->BackToDressUpTutorialPanel,
                                 &tutorial->PreviewTutorialPanel,
                                 &tutorial->ConfirmTutorialPanel};
    for (size_t i = 0; i < std::size(Hints); ++i)
        *panels[i] = built.hints[i]->GetNode();
    tutorial->LastTutorialPanel = last;
    built.tutorial = tutorial;
    return built;
}

void AimTutorialPanels(const TutorialPanels& panels, const TutorialTargets& targets) {
    if (!panels.tutorial) return;
    GamePlayTutorialScript& tutorial = *panels.tutorial;
    // The tutorial gets the two item strips themselves, besides the hints' aims, because it
    // switches their scrolling off and on during its steps.
    tutorial.CategoryItemScrollRect = targets.categoryItemScroll;
    tutorial.MakeUpItemScrollRect = targets.makeupItemScroll;

    // Some steps share a control: steps 1 and 2 both aim at the wardrobe item strip, first for a
    // tap and then for a swipe, and steps 5 and 6 do the same on the makeup strip.
    engine::Node* aims[9] = {Viewport(targets.categoryItemScroll), Viewport(targets.categoryItemScroll),
                             Viewport(targets.categoryScroll),     targets.makeupButton,
                             Viewport(targets.makeupItemScroll),   Viewport(targets.makeupItemScroll),
                             Viewport(targets.makeupCategoryScroll), targets.makeupBackButton,
                             targets.previewButton};
    for (size_t i = 0; i < 9; ++i)
        if (panels.hints[i]) panels.hints[i]->Target = aims[i];
    // Step 10 gets a function instead of a fixed node, so its button is looked up again every
    // frame and may appear after this call.
    if (panels.hints[9]) panels.hints[9]->TargetFinder = targets.confirmButton;

    // Only the swipe steps 2, 3, 6 and 7 are bound here; the tap steps are completed by calls from
    // elsewhere. Each call of this function adds another set of watchers, so one call per built
    // tutorial is enough.
    BindScroll(tutorial, targets.categoryItemScroll, &GamePlayTutorialScript::CategoryItemScrollTutorialCompleteFunction);
    BindScroll(tutorial, targets.categoryScroll, &GamePlayTutorialScript::CategoryScrollTutorialCompleteFunction);
    BindScroll(tutorial, targets.makeupItemScroll, &GamePlayTutorialScript::MakeupItemScrollTutorialCompleteFunction);
    BindScroll(tutorial, targets.makeupCategoryScroll,
               &GamePlayTutorialScript::MakeupCateogryScrollTutorialCompleteFunction);
}

} // namespace game::tutorials
