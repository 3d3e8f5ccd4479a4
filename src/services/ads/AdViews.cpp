/*
 * Builds the node trees for test advertisements and a debugger panel, and hands back pointers to
 * the parts the caller must drive. AddRect makes a placed node, AddFill and AddText put an image
 * or a label on one, and AddCanvas makes the stretched root each builder starts from. No state is
 * kept here and no tap is handled: the caller runs the count-down and connects the buttons. Box
 * ads take their place from BoxRect, EdgeOf and ReservedHeight, and a banner on the top or bottom
 * comes into view only when the caller adds that reserved height to the screen's inset.
 */
#include "services/ads/AdViews.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace services::ads::views {

namespace {
using engine::Color;
using engine::Vec2;
constexpr Vec2 Screen{engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};

// Ink and paper of the test ads: a dark veil, a light card, a yellow "Test ad" badge.
constexpr Color Veil{0.09f, 0.05f, 0.13f, 0.94f};
constexpr Color Card{1.f, 0.96f, 0.98f, 1};
constexpr Color Badge{1.f, 0.82f, 0.2f, 1};
constexpr Color Ink{0.2f, 0.12f, 0.28f, 1};
constexpr Color Accent{0.85f, 0.33f, 0.62f, 1};
constexpr Color Track{0.87f, 0.8f, 0.88f, 1};
constexpr Color CloseDisc{0.2f, 0.12f, 0.28f, 0.9f};
constexpr Color Creative{0.99f, 0.88f, 0.93f, 1};

// Positions are box centres measured from the middle of the screen with y upwards. Parts of the
// card are placed by subtracting CardPosition: the badge at 600 sits 560 above the card's centre,
// so moving the card alone leaves its contents in place on screen.
constexpr Vec2 CardPosition{0, 40}, CardSize{920, 1320};
constexpr Vec2 BadgePosition{0, 600}, BadgeSize{320, 96};
constexpr Vec2 TitlePosition{0, 470}, TitleSize{820, 100};
constexpr Vec2 PicturePosition{0, 120}, PictureSize{720, 446};
constexpr Vec2 CaptionPosition{0, -230}, CaptionSize{820, 130};
constexpr Vec2 CountdownPosition{0, -400}, CountdownSize{820, 90};
constexpr Vec2 BarPosition{0, -490}, BarSize{720, 36};
// The close button keeps clear of the card's corner and of the screen's edge.
constexpr Vec2 ClosePosition{400, 820}, CloseSize{150, 150};

engine::Node* AddRect(engine::Node& parent, const std::string& name, Vec2 position, Vec2 size) {
    engine::Node* node = parent.CreateChild(name);
    node->SetLocalPosition(position);
    node->size = size;
    return node;
}

engine::Image* AddFill(engine::Node& parent, const std::string& name, Color color, Vec2 position, Vec2 size) {
    auto* image = AddRect(parent, name, position, size)->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Text* AddText(engine::Node& parent, const std::string& name, std::string text, Vec2 position, Vec2 size,
                      float fontSize, Color color, bool bold = true) {
    auto* label = AddRect(parent, name, position, size)->AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    // Keeps labels out of hit testing, so a tap on the X or on a banner's words goes to the image
    // under them.
    label->raycastTarget = false;
    return label;
}

// Covers its parent on screens of every shape (the veil, the canvases).
void Stretch(engine::Node& node) {
    node.anchorMin = {0, 0};
    node.anchorMax = {1, 1};
}

engine::Node* AddCanvas(engine::Node& parent, const std::string& name, int sortingOrder) {
    engine::Node* node = AddRect(parent, name, {0, 0}, Screen);
    Stretch(*node);
    node->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return node;
}

// 0, 0.5 or 1 on each axis: the screen edge or corner a box at `position` keeps to.
Vec2 EdgeOf(AdPosition position) {
    // Starts at the middle, and each switch moves one axis only: CenterLeft gives {0, 0.5} and
    // BottomRight {1, 0}. The values are exact literals, which lets ReservedHeight and BuildBoxAd
    // compare them with == and !=.
    Vec2 edge{0.5f, 0.5f};
    switch (position) {
    case AdPosition::TopLeft: case AdPosition::CenterLeft: case AdPosition::BottomLeft: edge.x = 0; break;
    case AdPosition::TopRight: case AdPosition::CenterRight: case AdPosition::BottomRight: edge.x = 1; break;
    default: break;
    }
    switch (position) {
    case AdPosition::TopLeft: case AdPosition::TopCenter: case AdPosition::TopRight: edge.y = 1; break;
    case AdPosition::BottomLeft: case AdPosition::BottomCenter: case AdPosition::BottomRight: edge.y = 0; break;
    default: break;
    }
    return edge;
}

std::string TitleOf(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::AppOpen: return "App open";
    case AdFormat::Rewarded: return "Rewarded video";
    case AdFormat::RewardedInterstitial: return "Rewarded interstitial";
    case AdFormat::Banner: return "Banner";
    case AdFormat::MRec: return "Medium rectangle";
    }
    return "";
}

// A format other than MRec gets the banner's size, full-screen ones included, so the result means
// something for the two box formats only.
Vec2 BoxSize(AdFormat format) {
    // 320 x 50 dp and 300 x 250 dp at 3 layout units a dp.
    return format == AdFormat::MRec ? Vec2{900, 750} : Vec2{960, 150};
}
} // namespace

// Layers a veil, a card and a close button on one canvas. The progress pointer stays null unless
// the format is rewarded, so a caller must check one or the other before using it.
FullScreenView BuildFullScreenAd(engine::Node& parent, const std::string& name, AdFormat format,
                                 int sortingOrder, const std::string& pictureSprite) {
    FullScreenView view;
    view.root = AddCanvas(parent, name, sortingOrder);
    // The veil is a ray-cast target over the whole screen: nothing of the game under it
    // can be tapped while the ad is shown.
    Stretch(*AddFill(*view.root, "Veil", Veil, {0, 0}, Screen)->GetNode());
    engine::Node* card = AddFill(*view.root, "Card", Card, CardPosition, CardSize)->GetNode();
    engine::Node* badge = AddFill(*card, "Badge", Badge, BadgePosition - CardPosition, BadgeSize)->GetNode();
    AddText(*badge, "Label", "Test ad", {0, 0}, BadgeSize, 52, Ink);
    AddText(*card, "Title", TitleOf(format), TitlePosition - CardPosition, TitleSize, 60, Accent);

    engine::Image* picture = AddFill(*card, "Picture", Creative, PicturePosition - CardPosition, PictureSize);
    if (!pictureSprite.empty()) {
        picture->sprite = pictureSprite;
        picture->preserveAspect = true;
        // White replaces the creative's tint so that the sprite keeps its own colours; without a
        // sprite the tinted box stands in for the picture.
        picture->color = Color::White();
    }
    view.picture = picture->GetNode();
    view.pictureButton = view.picture->AddComponent<engine::Button>();

    const bool rewarded = format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
    AddText(*card, "Caption",
            rewarded ? "Watch to the end to earn your reward." : "A test advertisement from the local ad network.",
            CaptionPosition - CardPosition, CaptionSize, 42, Ink, false);
    view.countdown = AddText(*card, "Countdown", "", CountdownPosition - CardPosition, CountdownSize, 50, Ink);
    if (rewarded) {
        engine::Node* track = AddFill(*card, "Track", Track, BarPosition - CardPosition, BarSize)->GetNode();
        // The fill has the track's size and grows from the left: amount 0 leaves only the track
        // visible, 0.5 covers 360 of its 720 units.
        view.progress = AddFill(*track, "Fill", Accent, {0, 0}, BarSize);
        view.progress->fillMethod = engine::FillMethod::Horizontal;
        view.progress->fillOrigin = engine::Image::OriginLeft;
        view.progress->fillAmount = 0;
    }

    // Hangs on the canvas root and not on the card: its lower edge is at 745 (820 - 75), above the
    // card's top at 700 (40 + 660).
    engine::Image* close = AddFill(*view.root, "CloseButton", CloseDisc, ClosePosition, CloseSize);
    AddText(*close->GetNode(), "Label", "X", {0, 0}, CloseSize, 64, Color::White());
    view.closeButton = close->GetNode()->AddComponent<engine::Button>();
    close->GetNode()->SetActive(false);
    return view;
}

// Works in centred layout units and returns the lower-left corner with the size. A bottom-centre
// banner gets centre y = -960 + 75 = -885 and so {-480, -960, 960, 150}; a top-left MRec gets
// {-540, 210, 900, 750}. An axis that no case moves stays centred at 0.
engine::Rect BoxRect(AdFormat format, AdPosition position) {
    const Vec2 size = BoxSize(format);
    const float halfW = Screen.x / 2, halfH = Screen.y / 2;
    float x = 0, y = 0;
    switch (position) {
    case AdPosition::TopLeft: case AdPosition::CenterLeft: case AdPosition::BottomLeft:
        x = -halfW + size.x / 2;
        break;
    case AdPosition::TopRight: case AdPosition::CenterRight: case AdPosition::BottomRight:
        x = halfW - size.x / 2;
        break;
    default: break;
    }
    switch (position) {
    case AdPosition::TopLeft: case AdPosition::TopCenter: case AdPosition::TopRight:
        y = halfH - size.y / 2;
        break;
    case AdPosition::BottomLeft: case AdPosition::BottomCenter: case AdPosition::BottomRight:
        y = -halfH + size.y / 2;
        break;
    default: break;
    }
    return {x - size.x / 2, y - size.y / 2, size.x, size.y};
}

// Gives 150 for a banner at TopCenter or BottomLeft, and 0 for one at CenterLeft or for an MRec at
// any position.
float ReservedHeight(AdFormat format, AdPosition position) {
    return format == AdFormat::Banner && EdgeOf(position).y != 0.5f ? BoxSize(format).y : 0;
}

BoxView BuildBoxAd(engine::Node& parent, const std::string& name, AdFormat format, AdPosition position,
                   Color background, int sortingOrder) {
    BoxView view;
    view.root = AddCanvas(parent, name, sortingOrder);
    const engine::Rect r = BoxRect(format, position);
    Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    // A banner on an edge lies in the strip it reserves: the screen's inset on that side
    // grows by its height while it shows, so it is placed that far further out.
    const Vec2 edge = EdgeOf(position);
    const float reserved = ReservedHeight(format, position);
    // For a bottom-centre banner the centre goes from -885 to -1035, wholly below the layout, and
    // the inset of 150 lifts it back to -885. Without that inset the banner would stay out of
    // view.
    if (edge.y == 0) centre.y -= reserved;
    if (edge.y == 1) centre.y += reserved;
    view.background = AddFill(*view.root, "Background", background, centre, {r.w, r.h});
    engine::Node& box = *view.background->GetNode();
    // Both anchors on one point pin the box to its edge or corner without stretching it, whereas
    // the canvas above it spans its parent.
    box.anchorMin = box.anchorMax = edge;
    const Vec2 inner{r.w - 12, r.h - 12};
    engine::Image* creative = AddFill(box, "Creative", Creative, {0, 0}, inner);
    // Taps pass through to the background, because the button sits on that node.
    creative->raycastTarget = false;
    const bool banner = format == AdFormat::Banner;
    AddText(*creative->GetNode(), "Label", banner ? "Test banner" : "Test ad", {0, banner ? 18.f : 120.f},
            {inner.x - 40, 70}, banner ? 46 : 64, Accent);
    AddText(*creative->GetNode(), "Caption", TitleOf(format) + " from the local ad network",
            {0, banner ? -36.f : -40.f}, {inner.x - 40, 56}, 34, Ink, false);
    // The whole strip is the tap target, so it keeps the 48 dp height of a button.
    view.creative = box.AddComponent<engine::Button>();
    return view;
}

// The list is text fixed at build time, so it does not follow later changes of state. Unlike in
// the full-screen ad, the close button is visible at once; it does nothing until the caller
// connects the returned button.
engine::Button* BuildDebugger(engine::Node& parent, const std::string& name, const std::vector<std::string>& lines,
                              int sortingOrder) {
    engine::Node* root = AddCanvas(parent, name, sortingOrder);
    Stretch(*AddFill(*root, "Veil", Veil, {0, 0}, Screen)->GetNode());
    engine::Node* card = AddFill(*root, "Card", Card, {0, 0}, {960, 1500})->GetNode();
    AddText(*card, "Title", "Mediation debugger", {0, 650}, {860, 100}, 58, Accent);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    engine::Text* list = AddText(*card, "Units", text, {0, -40}, {860, 1200}, 38, Ink, false);
    list->alignment = engine::TextAlign::UpperLeft;
    engine::Image* close = AddFill(*root, "CloseButton", CloseDisc, ClosePosition, CloseSize);
    AddText(*close->GetNode(), "Label", "X", {0, 0}, CloseSize, 64, Color::White());
    return close->GetNode()->AddComponent<engine::Button>();
}

} // namespace services::ads::views
