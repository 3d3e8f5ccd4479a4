/*
 * Builds the node trees of the versus and single-player results popups. BuildResultFrame creates
 * what they share and fills the ResultPopup fields, AddSide builds one player's avatar, crown,
 * name and score, and WireSide connects such a side to the player's fields. The versus builder
 * adds a second side and stores it in WinPopup's own fields, while the single-player builder
 * centres one side and adds a line of text. The popup component has to exist before the frame is
 * built, since the frame writes into it and binds its buttons to it.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/match/MatchSlots.h"
#include "game/match/popups/MatchPopupTemplates.h"
#include "game/match/popups/MultiplierShowScript.h"
#include "game/match/popups/SingleWinPopup.h"
#include "game/match/popups/WinPopup.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"
#include "game/wardrobe/look_snapshot/SaveLookButton.h"

#include <string>

namespace game {

namespace {
using engine::Vec2;
namespace colors = art::colors;
constexpr Vec2 FullScreen{engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};
constexpr art::Sprite Crown{"ui/crown", {128, 96}};
constexpr art::Sprite Glow{"ui/glow", {256, 256}};
constexpr art::Sprite AdIcon{"ui/ad_icon", {112, 112}};
// Default pictures; WireSide replaces the player's when the profile has a chosen avatar.
constexpr art::Sprite PlayerAvatar{"avatars/avatar_0", {200, 200}};
constexpr art::Sprite RivalAvatar{"avatars/avatar_1", {200, 200}};

constexpr Vec2 CardPosition{0, -70};
constexpr Vec2 CardSize{900, 1400};
// The card's top edge is at -70 + 700 = 630, so the ribbon, centred at 640, straddles it.
constexpr Vec2 BannerPosition{0, 640};
constexpr Vec2 BannerSize{900, 190};
constexpr Vec2 BannerTextSize{600, 100};
// One side of the scores: avatar, crown above it, name and score below.
constexpr float AvatarSide = 220;
// The crown, name and score offsets are measured from the centre of the avatar, so moving a side
// moves all of its parts.
constexpr Vec2 CrownOffset{0, 150};
constexpr Vec2 NameOffset{0, -150};
constexpr Vec2 NameSize{380, 70};
constexpr Vec2 ScoreOffset{0, -240};
constexpr Vec2 ScoreSize{320, 110};
constexpr float ScoreGlowSide = 260;
constexpr float SideY = 330;
// Used with both signs, which places the two versus sides at -215 and 215.
constexpr float VersusSideX = 215;
constexpr Vec2 RequiredPosition{0, 5};
constexpr Vec2 RequiredSize{760, 110};
constexpr Vec2 RewardIconPosition{-150, -125};
constexpr Vec2 RewardPosition{90, -125};
constexpr Vec2 RewardSize{380, 120};
constexpr Vec2 BarPosition{0, -260};
constexpr Vec2 CellSize{150, 110};
// Measured between cell centres: 158 - 150 leaves 8 units between neighbouring cells.
constexpr float CellGap = 158;
constexpr Vec2 MultiplierTextPosition{0, -370};
constexpr Vec2 MultiplierTextSize{300, 90};
constexpr Vec2 AdButtonPosition{0, -500};
constexpr Vec2 AdButtonSize{520, 160};
// The button's lower edge is at -670 - 72 = -742, just inside the card, which ends at -70 - 700 =
// -770.
constexpr Vec2 SkipButtonPosition{0, -670};
constexpr Vec2 SkipButtonSize{360, 144};
// Under the card, clear of everything on it.
constexpr Vec2 SaveLookPosition{0, -865};
constexpr engine::Color VictoryColor = engine::Color::Hex(0xFFE27A);

// Plain pointers into the node tree, which owns the objects. Returning them as a group lets the
// same AddSide serve the player and the rival, whose fields belong to different classes.
struct Side {
    engine::Image* icon;
    engine::Node* crown;
    engine::Text* name;
    engine::Text* score;
    engine::Node* scoreBg;
};

// Everything hangs under one node named after the prefix, so the two versus sides do not share a
// node name at the content level.
Side AddSide(engine::Node& parent, const std::string& prefix, const art::Sprite& avatar, Vec2 at) {
    Side side{};
    engine::Node* node = widgets::AddRect(parent, prefix + "Side", at, {AvatarSide, AvatarSide});
    side.icon = widgets::AddImage(*node, "Icon", avatar, {0, 0}, {AvatarSide, AvatarSide});
    side.icon->raycastTarget = false;
    engine::Image* crown = widgets::AddImage(*node, "Crown", Crown, CrownOffset);
    crown->raycastTarget = false;
    side.crown = crown->GetNode();
    engine::Image* glow = widgets::AddImage(*node, "ScoreBg", Glow, ScoreOffset, {ScoreGlowSide, ScoreGlowSide});
    glow->color = engine::Color::Hex(0xFFB3D6);
    glow->raycastTarget = false;
    // Kept as a node because the popup switches the glow on or off as a whole to mark the winner's
    // score.
    side.scoreBg = glow->GetNode();
    widgets::LabelStyle nameStyle;
    nameStyle.fontSize = 40;
    side.name = widgets::AddLabel(*node, "Name", "", NameOffset, NameSize, nameStyle);
    widgets::LabelStyle scoreStyle;
    scoreStyle.fontSize = 72;
    // Added after the glow at the same offset, so the number comes later in the child order than
    // the glow behind it.
    side.score = widgets::AddLabel(*node, "Score", "0", ScoreOffset, ScoreSize, scoreStyle);
    return side;
}

// Both banners use the same position, so just one of them may be active at a time. StartDataSet
// hides both and PlayerCrownAndScoreBg then shows the one for the outcome.
engine::Node* AddBanner(engine::Node& parent, const std::string& name, const art::SlicedSprite& sprite,
                        std::string text, engine::Color textColor) {
    engine::Image* ribbon = widgets::AddSliced(parent, name, sprite, BannerPosition, BannerSize);
    ribbon->raycastTarget = false;
    widgets::LabelStyle style;
    style.fontSize = 76;
    style.color = textColor;
    style.shadow = true;
    widgets::AddLabel(*ribbon->GetNode(), "Text", std::move(text), {0, 10}, BannerTextSize, style);
    return ribbon->GetNode();
}

// What both results popups show: card, banners, the reward with its multiplier bar and the
// two buttons; the caller adds the scores. Returns the content node.
engine::Node* BuildResultFrame(engine::Node& root, ResultPopup& popup) {
    engine::Node* content = widgets::AddRect(root, "Content", {0, 0}, FullScreen);
    widgets::StretchFull(*content);
    // Stored for FadeInContent, which fades this group; what the popup shows therefore has to sit
    // under the content node to fade with it.
    popup.InnerCanvasGroup = content->AddComponent<engine::CanvasGroup>();
    widgets::AddSliced(*content, "Card", art::Panel, CardPosition, CardSize)->raycastTarget = false;
    popup.VictoryObject = AddBanner(*content, "VictoryObject", art::PanelHeader, "Victory!", VictoryColor);
    popup.FailedObject = AddBanner(*content, "FailedObject", art::PanelHeader, "Defeat", colors::White);

    engine::Image* coin = widgets::AddImage(*content, "RewardIcon", art::Coin, RewardIconPosition);
    coin->raycastTarget = false;
    widgets::LabelStyle rewardStyle;
    rewardStyle.fontSize = 84;
    rewardStyle.alignment = engine::TextAlign::MiddleLeft;
    // Left-aligned so that the amount keeps its distance from the coin however many digits it has.
    // WinFunction or LoseFunction replaces the "+0".
    popup.RewardAmountText = widgets::AddLabel(*content, "RewardAmountText", "+0", RewardPosition, RewardSize,
                                               rewardStyle);

    engine::Node* bar = widgets::AddRect(*content, "MultiplierBar", BarPosition,
                                         {CellGap * float(std::size(match_layout::MultiplierValues)), CellSize.y});
    const int count = int(std::size(match_layout::MultiplierValues));
    for (int i = 0; i < count; ++i) {
        // Centres the row on the bar for any count. Five cells would start at (0 - 2) * 158 = -316
        // and end at 316, and four would start at -1.5 * 158 = -237.
        const float x = (float(i) - (count - 1) / 2.f) * CellGap;
        engine::Image* base = widgets::AddSliced(*bar, "Cell" + std::to_string(i), art::ButtonPurple, {x, 0},
                                                 CellSize, CellSize.y / art::ButtonPurple.size.y);
        base->raycastTarget = false;
        engine::Image* selected = widgets::AddSliced(*base->GetNode(), "Selected", art::ButtonPink, {0, 0}, CellSize,
                                                     CellSize.y / art::ButtonPink.size.y);
        selected->raycastTarget = false;
        // Cells start unlit, and MultiplierStep lights one at a time as the bar moves.
        selected->GetNode()->SetActive(false);
        widgets::LabelStyle cellStyle;
        cellStyle.fontSize = 46;
        cellStyle.color = colors::White;
        auto* cell = base->GetNode()->AddComponent<MultiplierShowScript>();
        cell->MultiplierText =
            widgets::AddLabel(*base->GetNode(), "Text", "X1", {0, 6}, {CellSize.x - 20, CellSize.y - 30}, cellStyle);
        cell->SelectedImage = selected->GetNode();
        // The cell and its value are pushed together, so both vectors have the same length and one
        // index fits both. StartDataSet and MultiplierStep rely on that when they look up a cell's
        // value.
        popup.MultiplierShow.push_back(cell);
        popup.MultiplierValue.push_back(match_layout::MultiplierValues[i]);
    }
    widgets::LabelStyle multiplierStyle;
    multiplierStyle.fontSize = 64;
    multiplierStyle.color = engine::Color::Hex(0xE0338A);
    popup.MultiplierText = widgets::AddLabel(*content, "MultiplierText", "X1", MultiplierTextPosition,
                                             MultiplierTextSize, multiplierStyle);

    engine::Button* ad = widgets::AddTextButton(*content, "RewardedButton", art::ButtonTeal, AdButtonPosition,
                                                AdButtonSize, "Watch ad");
    // Placed 80 units in from the button's left edge: -520 / 2 + 80 = -180. It is not a raycast
    // target, so a tap on the icon is left to the button.
    widgets::AddImage(*ad->GetNode(), "AdIcon", AdIcon, {-AdButtonSize.x / 2 + 80, 6}, {90, 90})->raycastTarget =
        false;
    engine::Button* skip = widgets::AddTextButton(*content, "SkipButton", art::ButtonGrey, SkipButtonPosition,
                                                  SkipButtonSize, "No thanks", 46);
    // SkipButtonTimeDelay animates the scale up to one, so without this zero the button would
    // appear at full size with no pop.
    skip->GetNode()->SetLocalScale({0, 0, 0});
    look_snapshot::AddSaveLookButton(*content, SaveLookPosition);
    popup.RewardedButton = ad->GetNode();
    popup.SkipButton = skip->GetNode();
    // The handlers capture this pointer by value. It stays usable after this function returns, for
    // as long as the popup component exists.
    ResultPopup* target = &popup;
    popup.KeepListener(ad->AddListener([target] { target->WatchAdFunction(); }));
    popup.KeepListener(skip->AddListener([target] { target->SkipButtonFunction(); }));
    return content;
}

// For the player's own side in both popups; the rival's side is not passed through here, so the
// profile's avatar never lands on the rival.
void WireSide(ResultPopup& popup, const Side& side) {
    popup.PlayerIcon = side.icon;
    // An empty string means no chosen avatar, and the sprite set by AddSide stays.
    if (std::string chosen = match_slots::GetPlayerAvatar(); !chosen.empty()) side.icon->sprite = chosen;
    popup.PlayerCrown = side.crown;
    popup.PlayerNameText = side.name;
    popup.PlayerScoreText = side.score;
    popup.PlayerScoreBg = side.scoreBg;
}
} // namespace

std::unique_ptr<engine::Node> BuildWinPopup(engine::Engine& /*engine*/) {
    auto root = engine::Node::Create("WinPopup");
    root->size = FullScreen;
    widgets::StretchFull(*root);
    auto* popup = root->AddComponent<WinPopup>();
    engine::Node* content = BuildResultFrame(*root, *popup);
    WireSide(*popup, AddSide(*content, "Player", PlayerAvatar, {-VersusSideX, SideY}));
    // These parts go into fields of WinPopup itself, as ResultPopup knows about one side only.
    const Side rival = AddSide(*content, "OtherPlayer", RivalAvatar, {VersusSideX, SideY});
    popup->OtherPlayerIcon = rival.icon;
    popup->OtherPlayerCrown = rival.crown;
    popup->OtherPlayerNameText = rival.name;
    popup->OtherPlayerScoreText = rival.score;
    popup->OtherPlayerScoreBg = rival.scoreBg;
    return root;
}

std::unique_ptr<engine::Node> BuildSingleWinPopup(engine::Engine& /*engine*/) {
    auto root = engine::Node::Create("SingleWinPopup");
    root->size = FullScreen;
    widgets::StretchFull(*root);
    auto* popup = root->AddComponent<SingleWinPopup>();
    engine::Node* content = BuildResultFrame(*root, *popup);
    // With no rival, the side sits in the middle at the same height as in the versus popup.
    WireSide(*popup, AddSide(*content, "Player", PlayerAvatar, {0, SideY}));
    widgets::LabelStyle requiredStyle;
    requiredStyle.fontSize = 40;
    requiredStyle.bold = false;
    requiredStyle.color = colors::InkSoft;
    // Created empty and handed to the popup, a field that the shared frame does not have.
    popup->RequiredText = widgets::AddLabel(*content, "RequiredText", "", RequiredPosition, RequiredSize, requiredStyle);
    return root;
}

} // namespace game
