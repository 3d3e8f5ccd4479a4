/*
 * Builds the node tree of the daily tasks popup in code: backdrop, inner panel with three rows,
 * and title ribbon. AddRow makes one row, hands its widgets to the row's TaskButtonScript and
 * connects the three buttons to that script. BuildTaskPopup collects the rows and the animated
 * parts in the TaskPopup, which later opens the panel and has the rows filled. The texts and icons
 * set here are starting values for the row script to work with.
 */
#include "game/features/tasks/TaskPopupTemplate.h"

#include "game/features/tasks/TaskButtonScript.h"
#include "game/features/tasks/TaskPopup.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"

namespace game::features {

namespace {
using engine::Vec2;
namespace colors = art::colors;
constexpr Vec2 FullScreen{engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};
constexpr engine::Color Backdrop = engine::Color::Hex(0x2A1640D9, true);

constexpr Vec2 PanelPosition{0, -20};
constexpr Vec2 PanelSize{980, 1300};
// Relative to the root, like PanelPosition. The panel's top edge is at -20 + 650 = 630, so the
// ribbon's centre lies 10 above it and the ribbon overlaps the edge.
constexpr Vec2 TitlePosition{0, 640};
constexpr Vec2 RibbonSize{780, 180};
constexpr int RowCount = 3;
constexpr Vec2 RowSize{900, 340};
// Row centres inside the panel are 370, 0 and -370. With a height of 340 that leaves 30 between
// rows, and the outer edges at 540 and -540 stay within the panel's 650 each way. Another row
// needs new values here.
constexpr float FirstRowY = 370, RowStep = 370;
constexpr art::Sprite AdIcon{"ui/ad_icon", {112, 112}};
constexpr art::SlicedSprite RowCard{"ui/panel", {640, 640}, {90, 96, 90, 90}};

// Takes a picture out of pointer hits, so an icon on a button does not cover the button's own
// face. Returns the same pointer so that it can wrap a creating call.
engine::Image* Decor(engine::Image* image) {
    image->raycastTarget = false;
    return image;
}

// Creates row `index`, counted from the top, at scale 0 and without a task. The returned script
// belongs to the row's node; the popup just keeps the pointer.
TaskButtonScript* AddRow(TaskPopup& popup, engine::Node& parent, int index) {
    engine::Image* card = widgets::AddSliced(parent, "Task" + std::to_string(index), RowCard,
                                             {0, FirstRowY - float(index) * RowStep}, RowSize, 0.45f);
    card->color = engine::Color::Hex(0xFFF4FA);
    card->raycastTarget = false;
    engine::Node& row = *card->GetNode();
    auto* script = row.AddComponent<TaskButtonScript>();
    row.SetLocalScale({0, 0, 0}); // grows in when a task fills it

    widgets::LabelStyle description;
    description.fontSize = 40;
    description.alignment = engine::TextAlign::MiddleLeft;
    script->DescriptionText = widgets::AddLabel(row, "Description", "", {-150, 105}, {540, 60}, description);
    script->FillerBar = widgets::AddProgressBar(row, "Progress", {-150, 30}, 540);
    script->RewardImage = Decor(widgets::AddImage(row, "RewardIcon", art::Coin, {-380, -85}, {76, 76}));
    script->RewardImage->preserveAspect = true;
    widgets::LabelStyle reward;
    reward.fontSize = 48;
    reward.alignment = engine::TextAlign::MiddleLeft;
    script->RewardText = widgets::AddLabel(row, "RewardText", "", {-260, -85}, {150, 70}, reward);

    // This face keeps its raycastTarget, unlike the card and the icons, because it is the area
    // that takes the tap. The Button is added by hand since the content is an icon plus a label.
    engine::Image* skipFace = widgets::AddSliced(row, "SkipButton", art::ButtonGrey, {-40, -85}, {220, 150}, 0.9f);
    engine::Node& skip = *skipFace->GetNode();
    auto* skipButton = skip.AddComponent<engine::Button>();
    Decor(widgets::AddImage(skip, "AdIcon", AdIcon, {-60, 6}, {64, 64}));
    widgets::LabelStyle white;
    white.fontSize = 44;
    white.color = colors::White;
    widgets::AddLabel(skip, "Label", "Skip", {30, 6}, {110, 70}, white);

    // Claim and advertisement buttons share a column: claim spans y -3 to 147, the other -160 to
    // -10, so 7 units separate them.
    engine::Button* claim =
        widgets::AddTextButton(row, "ClaimButton", art::ButtonTeal, {300, 72}, {260, 150}, "Claim", 48);
    engine::Image* adFace = widgets::AddSliced(row, "WatchAdButton", art::ButtonPurple, {300, -85}, {260, 150});
    engine::Node& ad = *adFace->GetNode();
    auto* adButton = ad.AddComponent<engine::Button>();
    Decor(widgets::AddImage(ad, "AdIcon", AdIcon, {-60, 6}, {72, 72}));
    script->MultiplierText = widgets::AddLabel(ad, "MultiplierText", "2X", {40, 6}, {120, 70}, white);

    script->RewardClaimButton = claim;
    script->WatchAdButton = &ad;
    // The listeners capture a plain pointer to the row's script. Script and buttons sit in the
    // same row, and the connections are handed to the popup that owns the tree.
    popup.KeepListener(claim->AddListener([script] { script->RewardClaim(); }));
    popup.KeepListener(adButton->AddListener([script] { script->WatchAdRewardClaim(); }));
    popup.KeepListener(skipButton->AddListener([script] { script->SkipWatchAd(); }));
    return script;
}

} // namespace

std::unique_ptr<engine::Node> BuildTaskPopup(engine::Engine& /*engine*/) {
    auto root = engine::Node::Create("TaskPopup");
    root->size = FullScreen;
    auto* popup = root->AddComponent<TaskPopup>();
    popup->BgPanel = widgets::AddColor(*root, "BgPanel", Backdrop, {0, 0}, FullScreen);

    // A bare rectangle holds both the panel picture and the rows, so that PanelOpen can grow them
    // together by scaling one node.
    engine::Node* inner = widgets::AddRect(*root, "InnerPanel", PanelPosition, PanelSize);
    widgets::AddSliced(*inner, "Panel", art::Panel, {0, 0}, PanelSize);
    // The push order is the order in which TaskPopup::Start fills the rows, so the top row comes
    // first.
    for (int i = 0; i < RowCount; ++i)
        popup->TaskButton.push_back(AddRow(*popup, *inner, i));

    // Added after the inner panel to draw over its edge, and beside it rather than inside it, so
    // the two scale tweens do not multiply.
    engine::Node* title = widgets::AddRect(*root, "Title", TitlePosition, RibbonSize);
    widgets::AddSliced(*title, "Ribbon", art::PanelHeader, {0, 0}, RibbonSize);
    widgets::LabelStyle titleStyle;
    titleStyle.fontSize = 60;
    titleStyle.color = colors::White;
    titleStyle.shadow = true;
    widgets::AddLabel(*title, "Text", "Daily Tasks", {0, 10}, {520, 90}, titleStyle);

    // PanelOpen skips a part whose pointer is null, so without these two lines panel and title
    // would appear without animation.
    popup->InnerPanel = inner;
    popup->Title = title;
    return root;
}

} // namespace game::features
