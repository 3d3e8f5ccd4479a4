/*
 * Builds the calendar popup's node tree in code: a panel, a grid of day tiles and a claim row.
 * While creating nodes it fills the public pointers of DailyRewardPopup and of each tile's
 * DailyRewardButtonScript, which those classes later use to show their state. Tile contents start
 * as placeholders until DailyRewardScript passes the real data through SetData. The listeners are
 * connected last, once the popup's fields are set.
 */
#include "game/features/daily_reward/DailyRewardPopupTemplate.h"

#include "engine/ui/CanvasGroup.h"
#include "game/features/content/FeatureContent.h"
#include "game/features/daily_reward/DailyRewardButtonScript.h"
#include "game/features/daily_reward/DailyRewardPopup.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"

namespace game::features {

namespace {
using engine::Vec2;
namespace colors = art::colors;
constexpr Vec2 FullScreen{engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};

constexpr widgets::PopupPanelLayout Panel{.position = {0, 20},
                                          .size = {1000, 1500},
                                          .panelPosition = {0, -30},
                                          .panelSize = {960, 1360},
                                          .ribbonPosition = {0, 650},
                                          .ribbonSize = {860, 180},
                                          .titlePosition = {0, 660},
                                          .titleSize = {560, 90},
                                          .titleFontSize = 60};
constexpr Vec2 ClosePosition{420, 575};
constexpr float CloseSide = 144;
// Three small days to a row, the last (big) day across the width under them.
constexpr Vec2 DaySize{260, 300};
constexpr float DayGapX = 30, DayGapY = 24;
constexpr float FirstRowY = 340;
// As wide as a full row of small days: 3 * 260 + 2 * 30 = 840. Changing DaySize or DayGapX means
// changing this too.
constexpr Vec2 BigDaySize{840, 250};
constexpr Vec2 IconSize{120, 120};
constexpr Vec2 ClaimRowPosition{0, -560};
constexpr Vec2 ClaimButtonSize{330, 150};
// With a width of 330 the buttons reach from 25 to 355 on either side of the centre, leaving a gap
// of 50 between them.
constexpr float ClaimButtonOffset = 190;
constexpr Vec2 TimerSize{700, 110};
constexpr art::Sprite Check{"ui/check", {96, 96}};
constexpr art::Sprite AdIcon{"ui/ad_icon", {112, 112}};
constexpr art::Sprite Glow{"ui/glow", {256, 256}};
constexpr art::Sprite LoadingDot{"ui/loading_dot", {48, 48}};
constexpr engine::Color GlowColor = engine::Color::Hex(0xFFE27A);

// Stops a decorative image from catching taps meant for the button under it, and returns it so
// that calls can be nested.
engine::Image* Decor(engine::Image* image) {
    image->raycastTarget = false;
    return image;
}

// Where day `d` of `count` sits, and its size.
std::pair<Vec2, Vec2> DayPlace(size_t d, size_t count) {
    // The last day is big only when it would stand alone in its row: day index 6 of 7 is, while
    // with 8 days the last one stays small in the middle column.
    const bool big = d + 1 == count && count % 3 == 1;
    if (big) {
        // The last term lines up the top edge with that of a small tile in the same row. For d = 6
        // the centre is 340 - 2 * 324 + 25 = -283 and the top -283 + 125 = -158, the same as -308
        // + 150 for a small tile.
        const float y = FirstRowY - float(d / 3) * (DaySize.y + DayGapY) - (BigDaySize.y - DaySize.y) / 2;
        return {{0, y}, BigDaySize};
    }
    // Columns 0, 1 and 2 give x = -290, 0 and 290; d / 3 is an integer division, so days 3 to 5
    // share the second row at y = 16.
    const float x = (float(d % 3) - 1) * (DaySize.x + DayGapX);
    return {{x, FirstRowY - float(d / 3) * (DaySize.y + DayGapY)}, DaySize};
}

DailyRewardButtonScript* AddDay(engine::Node& parent, size_t d, size_t count, size_t rewards) {
    const auto [position, size] = DayPlace(d, count);
    engine::Image* bg = widgets::AddSliced(parent, "Day" + std::to_string(d), {"ui/day_next", DaySize, {48, 48, 48, 48}},
                                           position, size, 0.8f);
    engine::Node& tile = *bg->GetNode();
    auto* button = tile.AddComponent<engine::Button>();
    button->colorTint = false; // the tiles only display; a greyed tile would read as locked
    auto* day = tile.AddComponent<DailyRewardButtonScript>();
    day->BGImage = bg;
    day->RewardButton = button;
    widgets::LabelStyle dayStyle;
    dayStyle.fontSize = 36;
    dayStyle.color = colors::White;
    dayStyle.shadow = true;
    day->DayText = widgets::AddLabel(tile, "DayText", "REWARD " + std::to_string(d + 1), {0, size.y / 2 - 46},
                                     {size.x - 30, 50}, dayStyle);
    // Looked up by name, so it depends on the label being called "DayText" and having its shadow
    // on.
    day->TextOutLine = tile.Find("DayTextShadow");
    // Splits the width, less a margin of 20 at both sides, evenly among the rewards. A big tile
    // with two rewards has slots of 400 centred at x = -200 and 200; a small tile with one has its
    // slot at 0.
    const float slotWidth = (size.x - 40) / float(rewards);
    for (size_t j = 0; j < rewards; ++j) {
        const float x = -size.x / 2 + 20 + slotWidth * (float(j) + 0.5f);
        DailyRewardButtonData slot;
        engine::Image* glow =
            Decor(widgets::AddImage(tile, "Glow" + std::to_string(j), Glow, {x, -4}, {200, 200}));
        glow->color = GlowColor;
        slot.ParticleObject = glow->GetNode();
        // The coin and the empty amount below are placeholders; the slots are stored in reward
        // order.
        slot.RewardIcon = Decor(widgets::AddImage(tile, "Icon" + std::to_string(j), art::Coin, {x, -4}, IconSize));
        slot.RewardIcon->preserveAspect = true;
        widgets::LabelStyle amountStyle;
        amountStyle.fontSize = 40;
        amountStyle.color = colors::White;
        slot.RewardAmountText = widgets::AddLabel(tile, "Amount" + std::to_string(j), "",
                                                  {x, -size.y / 2 + 44}, {slotWidth - 10, 54}, amountStyle);
        day->ButtonData.push_back(slot);
    }
    // On the tile's corner, clear of the day's label (inside the corner it covered the
    // label's end: "REWARD 1" read "REWARD").
    engine::Image* tick = Decor(widgets::AddImage(tile, "Tick", Check, {size.x / 2 - 8, size.y / 2 - 8}, {72, 72}));
    day->ClaimRewardTick = tick->GetNode();
    tick->GetNode()->SetActive(false);
    return day;
}

} // namespace

std::unique_ptr<engine::Node> BuildDailyRewardPopup(engine::Engine& /*engine*/) {
    auto root = engine::Node::Create("DailyRewardPopup");
    root->size = FullScreen;
    auto* popup = root->AddComponent<DailyRewardPopup>();

    const widgets::PopupPanel panel = widgets::AddPopupPanel(*root, "InnerPanel", Panel, "Daily Reward");
    engine::Node* inner = panel.node;
    popup->InnerCanvasGroup = inner->AddComponent<engine::CanvasGroup>();
    engine::Button* close =
        widgets::AddIconButton(*inner, "CloseButton", art::CloseButton, ClosePosition, {CloseSide, CloseSide});

    const auto& days = FeatureContent::Get().dailyReward.days;
    engine::Node* calendar = widgets::AddRect(*inner, "Days", {0, 0}, {960, 1360});
    // Tiles are added in day order because GetDailyRewardButton uses the day as the index into
    // this vector.
    for (size_t d = 0; d < days.size(); ++d)
        popup->dailyRewardButton.push_back(AddDay(*calendar, d, days.size(), days[d].rewards.size()));

    widgets::LabelStyle timerStyle;
    timerStyle.fontSize = 64;
    popup->DailyRewardTimerText =
        widgets::AddLabel(*inner, "TimerText", "", ClaimRowPosition, TimerSize, timerStyle);

    // Shares its position with the timer text; ButtonStatus shows one and hides the other.
    engine::Node* buttons = widgets::AddRect(*inner, "ClaimButtons", ClaimRowPosition, {800, 160});
    popup->ButtonParent = buttons;
    engine::Button* claim = widgets::AddTextButton(*buttons, "ClaimButton", art::ButtonTeal,
                                                   {-ClaimButtonOffset, 0}, ClaimButtonSize, "Claim");
    engine::Image* adFace = widgets::AddSliced(*buttons, "WatchAdButton", art::ButtonPurple,
                                               {ClaimButtonOffset, 0}, ClaimButtonSize);
    engine::Node& ad = *adFace->GetNode();
    auto* adButton = ad.AddComponent<engine::Button>();
    // Groups the icon and the multiplier under one node, so that WatchAdButtonStatus can swap both
    // for the loading dot in one call.
    engine::Node* face = widgets::AddRect(ad, "Face", {0, 6}, {ClaimButtonSize.x - 40, 110});
    Decor(widgets::AddImage(*face, "AdIcon", AdIcon, {-70, 0}, {90, 90}));
    widgets::LabelStyle multiplierStyle;
    multiplierStyle.fontSize = 56;
    multiplierStyle.color = colors::White;
    popup->MultiplierText = widgets::AddLabel(*face, "MultiplierText", "X2", {50, 0}, {150, 80}, multiplierStyle);
    engine::Image* loading = Decor(widgets::AddImage(ad, "Loading", LoadingDot, {0, 6}, {48, 48}));
    popup->LoadingObject = loading->GetNode();
    popup->MultiplierObject = face;
    popup->MultiplierButton = adButton;

    // The handlers capture the raw popup pointer, and their connections are handed to that same
    // popup to keep.
    popup->KeepListener(close->AddListener([popup] { popup->PanelCloseFunction(); }));
    popup->KeepListener(claim->AddListener([popup] { popup->RewardClaim(); }));
    popup->KeepListener(adButton->AddListener([popup] { popup->WatchAdRewardClaim(); }));
    return root;
}

} // namespace game::features
