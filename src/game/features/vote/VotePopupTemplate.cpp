/*
 * Builds the vote popup's node tree in code and connects it to its VotePopup component. The
 * opening page is visible at first and the voting page, with its two reward rows, options and
 * board, starts hidden. Options, allowances and rewards are copied from the feature content during
 * the build. The buttons and counts for the options are not made here: the popup receives two
 * builder functions and calls them once per option in Start. Listeners are added last, when the
 * fields they lead to are filled.
 */
#include "game/features/vote/VotePopupTemplate.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "game/features/content/FeatureContent.h"
#include "game/features/vote/VoteButtonScript.h"
#include "game/features/vote/VotePanelRandomSelectScript.h"
#include "game/features/vote/VotePopup.h"
#include "game/features/vote/VoteShowScript.h"
#include "game/progression/LevelContent.h"
#include "game/shell/MainMenuControllerScript.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"

namespace game::features {

namespace {
using engine::Vec2;
namespace colors = art::colors;
constexpr Vec2 FullScreen{engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};
constexpr engine::Color Backdrop = engine::Color::Hex(0x2A1640EB, true);
constexpr art::Sprite AdIcon{"ui/ad_icon", {112, 112}};
constexpr art::Sprite Heart{"ui/tab_vote", {128, 128}};
constexpr Vec2 RibbonPosition{0, 650};
constexpr Vec2 RibbonSize{700, 180};
constexpr float CoinRowY = 630, GemRowY = 470;
constexpr Vec2 ClaimButtonSize{170, 144};
constexpr Vec2 VoteRowPosition{0, -570};
constexpr Vec2 VoteButtonSize{170, 170};
// Both places share the same y, so the board slides purely sideways. The hidden place is 1200
// units to the right, more than the board's width of 1000, so the two places do not overlap.
constexpr engine::Vec3 BoardShown{0, 550, 0};
constexpr engine::Vec3 BoardHidden{1200, 550, 0};
constexpr Vec2 BoardSize{1000, 230};
constexpr Vec2 ClosePosition{-440, 300};

// Takes the picture out of hit testing, so that a tap on an icon reaches the button beneath it.
// The image is returned to let calls be chained.
engine::Image* Decor(engine::Image* image) {
    image->raycastTarget = false;
    return image;
}

widgets::LabelStyle White(float size) {
    widgets::LabelStyle style;
    style.fontSize = size;
    style.color = colors::White;
    return style;
}

// Plain pointers to the parts of one reward row that the popup or its listeners need later; the
// node tree owns them.
struct BarRow {
    engine::Image* fill;
    engine::Node* target;
    engine::Node* claims;
    engine::Text* multiplier;
    engine::Button* claim;
    engine::Button* ad;
};

// Builds one reward row at height y. The name is a prefix, so "Cash" gives CashIcon, CashBar and
// CashClaimButtons.
BarRow AddBarRow(engine::Node& parent, const std::string& name, float y, const art::Sprite& icon) {
    BarRow row{};
    Decor(widgets::AddImage(parent, name + "Icon", icon, {-450, y}, {90, 90}))->preserveAspect = true;
    row.fill = widgets::AddProgressBar(parent, name + "Bar", {-150, y}, 460);
    // The flying token aims at the fill's parent node, not at the fill itself.
    row.target = row.fill->GetNode()->Parent();
    // Both claim buttons share this parent, so the popup shows or hides them with one SetActive.
    // Their centres are 190 apart and each is 170 wide, which leaves a gap of 20.
    row.claims = widgets::AddRect(parent, name + "ClaimButtons", {335, y}, {380, 150});
    row.claim = widgets::AddTextButton(*row.claims, "ClaimButton", art::ButtonTeal, {-95, 0}, ClaimButtonSize,
                                       "Claim", 40);
    engine::Image* adFace = widgets::AddSliced(*row.claims, "WatchAdButton", art::ButtonPurple, {95, 0},
                                               ClaimButtonSize, 0.8f);
    // This button is put together by hand because its face carries an icon and a multiplier
    // instead of one plain text.
    row.ad = adFace->GetNode()->AddComponent<engine::Button>();
    Decor(widgets::AddImage(*adFace->GetNode(), "AdIcon", AdIcon, {-40, 6}, {60, 60}));
    // The popup writes the configured multiplier into this label in Start.
    row.multiplier = widgets::AddLabel(*adFace->GetNode(), "MultiplierText", "2X", {35, 6}, {90, 60}, White(40));
    return row;
}

// The options' buttons and counts are made at run time, one per option, side by side.
void LayOutInARow(engine::Node& parent, float spacing, float sidePadding) {
    auto* row = parent.AddComponent<engine::LayoutGroup>();
    row->direction = engine::LayoutGroup::Direction::Horizontal;
    row->spacing = spacing;
    row->fitContent = false;
    row->padding = {sidePadding, 0, sidePadding, 0};
}

// VotePopup::Start looks for the VoteButtonScript on the returned node, so the script has to sit
// on the root and not on a child.
std::unique_ptr<engine::Node> BuildVoteButton(engine::Engine&) {
    auto root = engine::Node::Create("VoteButton");
    root->size = VoteButtonSize;
    root->AddComponent<engine::Image>()->sprite = "ui/button_round";
    root->AddComponent<engine::Button>();
    auto* script = root->AddComponent<VoteButtonScript>();
    script->Icon = Decor(widgets::AddImage(*root, "Icon", Heart, {0, 6}, {100, 100}));
    script->Icon->preserveAspect = true;
    return root;
}

// As with the button, the script belongs on the root. Icon and number are replaced by SetData at
// every accepted vote.
std::unique_ptr<engine::Node> BuildVoteShow(engine::Engine&) {
    auto root = engine::Node::Create("VoteShow");
    root->size = {220, 200};
    auto* script = root->AddComponent<VoteShowScript>();
    script->Icon = Decor(widgets::AddImage(*root, "Icon", Heart, {0, 40}, {90, 90}));
    script->Icon->preserveAspect = true;
    widgets::LabelStyle amount;
    amount.fontSize = 44;
    script->AmountText = widgets::AddLabel(*root, "AmountText", "0", {0, -50}, {200, 60}, amount);
    return root;
}

} // namespace

// The returned root owns the whole tree. The popup's fields are plain pointers into it, so nodes
// handed over below must not be removed while the popup is in use.
std::unique_ptr<engine::Node> BuildVotePopup(engine::Engine& /*engine*/) {
    auto root = engine::Node::Create("VotePopup");
    root->size = FullScreen;
    auto* popup = root->AddComponent<VotePopup>();
    popup->BgPanel = widgets::AddColor(*root, "BgPanel", Backdrop, {0, 0}, FullScreen);
    engine::Node* inner = widgets::AddRect(*root, "InnerPanel", {0, 0}, FullScreen);
    popup->InnerPanel = inner;

    // The opening page.
    engine::Node* opening = widgets::AddRect(*inner, "VoteMainPanel", {0, 0}, FullScreen);
    widgets::AddSliced(*opening, "Ribbon", art::PanelHeader, RibbonPosition, RibbonSize);
    widgets::LabelStyle title = White(62);
    title.shadow = true;
    widgets::AddLabel(*opening, "Title", "Vote", RibbonPosition + Vec2{0, 10}, {480, 90}, title);
    engine::Image* picture = widgets::AddImage(*opening, "RandomCharacter", {"ui/tab_profile", {128, 128}},
                                               {-330, -520}, {120, 120});
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    auto* randomPicture = picture->GetNode()->AddComponent<VotePanelRandomSelectScript>();
    randomPicture->CharacterImage = picture;
    // Points into the shared level content without copying it, so that data has to stay in place
    // as long as this picture exists.
    randomPicture->characterData = &LevelContent::Instance().Data().characters;
    widgets::LabelStyle prompt = White(40);
    prompt.shadow = true;
    widgets::AddLabel(*opening, "Prompt", "Vote for the best look!", {80, -520}, {620, 70}, prompt);
    engine::Button* start =
        widgets::AddTextButton(*opening, "VoteButton", art::ButtonTeal, {0, -645}, {420, 150}, "Vote now");

    // The voting page.
    engine::Node* voting = widgets::AddRect(*inner, "VotePanel", {0, 0}, FullScreen);
    const BarRow coins = AddBarRow(*voting, "Cash", CoinRowY, art::Coin);
    const BarRow gems = AddBarRow(*voting, "Gems", GemRowY, art::Gem);
    engine::Node* options = widgets::AddRect(*voting, "VoteObject", VoteRowPosition, {1000, 180});
    engine::Node* buttons = widgets::AddRect(*options, "VoteButtons", {0, 0}, {1000, 180});
    // Four buttons need 4 * 170 + 3 * 50 + 2 * 40 = 910 of the 1000 units available.
    LayOutInARow(*buttons, 50, 40);
    // Built at its shown place; the popup's Start moves it to the hidden one and switches it off.
    engine::Image* board = widgets::AddSliced(*voting, "VoteShowObject", art::Panel, BoardShown.xy(), BoardSize, 0.5f);
    board->raycastTarget = false;
    engine::Node* counts = widgets::AddRect(*board->GetNode(), "Counts", {0, 0}, {960, 200});
    LayOutInARow(*counts, 20, 20);
    engine::Image* token = Decor(widgets::AddImage(*voting, "EffectObject", Heart, {0, 0}, {100, 100}));
    // Stays hidden until VoteFunction places it on the tapped button.
    token->GetNode()->SetActive(false);
    engine::Button* close =
        widgets::AddIconButton(*voting, "CloseButton", art::CloseButton, ClosePosition, {144, 144});
    // VotePanelOpen later swaps the two pages, so exactly one of them may start active.
    voting->SetActive(false);

    const VoteContent& content = FeatureContent::Get().vote;
    // The order of the content becomes the option ids. The list must be complete before the
    // popup's Start, which makes one button and one count per entry.
    for (const VoteOption& option : content.options)
        popup->voteData.push_back({option.icon, option.minVoteValue, option.maxVoteValue});
    popup->CashVoteAllow = content.cashVoteAllow;
    popup->CashReward = content.cashReward;
    popup->CashMultiplier = content.cashMultiplier;
    popup->GemsVoteAllow = content.gemsVoteAllow;
    popup->GemsReward = content.gemsReward;
    popup->GemsMultiplier = content.gemsMultiplier;
    popup->VoteMainPanel = opening;
    popup->VotePanel = voting;
    // Stores the function itself; nothing is built until the popup calls it.
    popup->VoteButton = BuildVoteButton;
    popup->VoteButtonSpawnParent = buttons;
    popup->VoteObject = options;
    popup->VoteShow = BuildVoteShow;
    popup->VoteShowSpawnParent = counts;
    popup->VoteShowObject = board->GetNode();
    // These are local positions within the voting page, matching the LocalMove tweens that use
    // them.
    popup->DefaultPosition = BoardHidden;
    popup->MovePosition = BoardShown;
    popup->EffectObject = token->GetNode();
    popup->CashFillerBar = coins.fill;
    popup->CashEffectTarget = coins.target;
    popup->CashClaimButtons = coins.claims;
    popup->CashMultiplierText = coins.multiplier;
    popup->GemsFillerBar = gems.fill;
    popup->GemsEffectTarget = gems.target;
    popup->GemsClaimButtons = gems.claims;
    popup->GemsMultiplierText = gems.multiplier;

    // The listeners capture the plain popup pointer, so their connections are handed to that same
    // popup to keep.
    popup->KeepListener(start->AddListener([popup] { popup->VotePanelOpen(); }));
    popup->KeepListener(coins.claim->AddListener([popup] { popup->CashClaimFunction(); }));
    popup->KeepListener(coins.ad->AddListener([popup] { popup->CashWatchAdFunction(); }));
    popup->KeepListener(gems.claim->AddListener([popup] { popup->GemsClaimFunction(); }));
    popup->KeepListener(gems.ad->AddListener([popup] { popup->GemsWatchAdFunction(); }));
    // Back to the map, as the bar's tabs leave the vote screen: the character goes and the
    // menu's buttons come back.
    popup->KeepListener(close->AddListener([] { MainMenuControllerScript::MapButtonClick(); }));
    return root;
}

} // namespace game::features
