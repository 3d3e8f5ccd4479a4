/*
 * Measures the target in layout space every frame and arranges the arrow, ring and card round it.
 * OnEnable and LateUpdate both go through Place, which derives every position from the target and
 * the clock and keeps no state between frames. Unscaled time drives the motion, so it does not
 * follow the game's time scale.
 */
#include "game/tutorials/TutorialHintScript.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {

engine::Rect LayoutBounds(const engine::Node& node) {
    // Taking the extremes of all four transformed corners gives an upright box even for a rotated
    // or scaled node. The huge start values give way to the first corner.
    const engine::Mat4 m = node.WorldMatrix();
    const engine::Rect r = node.LocalRect();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (engine::Vec2 c : {engine::Vec2{r.x, r.y}, engine::Vec2{r.xMax(), r.y}, engine::Vec2{r.xMax(), r.yMax()},
                           engine::Vec2{r.x, r.yMax()}}) {
        const engine::Vec3 p = m.TransformPoint(c);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

float ClampCentre(float centre, float halfSize, float halfScreen) {
    // With a half screen of 540 and a half card of 430 the limit is 80, so a centre of 300 becomes
    // 80. The floor of 0 centres a card that is too wide and keeps the clamp's bounds in order.
    const float limit = std::max(0.f, halfScreen - halfSize - TutorialHintScript::ScreenMargin);
    return std::clamp(centre, -limit, limit);
}
} // namespace

bool TutorialHintScript::TargetBounds(engine::Rect& bounds) const {
    engine::Node* target = TargetFinder ? TargetFinder() : Target.Get();
    if (!target || !target->IsAlive() || !target->ActiveInHierarchy()) return false;
    bounds = LayoutBounds(*target);
    return true;
}

void TutorialHintScript::OnEnable() { Place(GetEngine().GetTime().unscaledTime); }

void TutorialHintScript::LateUpdate() { Place(GetEngine().GetTime().unscaledTime); }

void TutorialHintScript::Place(double seconds) {
    engine::Rect target;
    const bool aimed = TargetBounds(target);
    if (Pointer) Pointer->SetActive(aimed);
    if (Ring) Ring->SetActive(aimed && gesture == Gesture::Tap);
    if (!aimed) {
        if (Card) Card->SetLocalPosition(CardHome);
        return;
    }

    // The hint's panel covers the screen, whatever its shape: its half sizes bound the card.
    const engine::Rect screen = GetNode()->LocalRect();
    const float HalfWidth = screen.w / 2, HalfHeight = screen.h / 2;
    const float tau = 2 * std::numbers::pi_v<float>;
    // The origin is the screen's centre. With a half height of 960, a control from y -700 to -500
    // has 1460 above and 260 below, so the card goes above; a tie also goes above.
    const float roomAbove = HalfHeight - target.yMax();
    const float roomBelow = target.y + HalfHeight;
    const bool cardAbove = roomAbove >= roomBelow;

    // Where the arrow points: the edge of the control facing the card, a little inside.
    engine::Vec2 tip{target.Center().x, cardAbove ? target.yMax() - TipInset : target.y + TipInset};
    if (gesture == Gesture::Swipe) {
        // A control 600 wide gives a reach of 180 to each side; one 1200 wide would give 360 and
        // is cut to 300.
        const float reach = std::min(MaxSwipeReach, target.w * 0.3f);
        tip.x += reach * std::sin(tau * float(seconds) / SwipePeriod);
    }
    // The sine is shifted to run from 0 to 1, so the arrow only backs away from the tip point, by
    // up to 22 units, and never digs deeper into the control.
    const float bob = gesture == Gesture::Tap
                          ? BobDistance * (0.5f + 0.5f * std::sin(tau * float(seconds) / BobPeriod))
                          : 0.f;
    if (Pointer) {
        const float away = cardAbove ? 1.f : -1.f;  // the arrow's body lies towards the card
        Pointer->SetLocalPosition(engine::Vec2{tip.x, tip.y + away * bob});
        Pointer->SetLocalEulerAngles({0, 0, cardAbove ? 0.f : 180.f});
    }
    if (Ring) {
        // A button is ringed round its edge, leaving its label clear (the art's band lies
        // in the outer 40% of its radius); a whole strip gets a ring on its middle item.
        const bool strip = target.w > MaxRingedSize || target.h > MaxRingedSize;
        Ring->size = strip ? engine::Vec2{StripRingSize, StripRingSize} : engine::Vec2{target.w, target.h} * 1.6f;
        Ring->SetLocalPosition(engine::Vec2{target.Center().x, target.Center().y});
        // The scale swings between 0.85 and 1.05.
        const float pulse = 0.85f + 0.2f * (0.5f + 0.5f * std::sin(tau * float(seconds) / BobPeriod));
        Ring->SetLocalScale({pulse, pulse, 1});
    }
    if (Card) {
        const engine::Vec2 half = Card->size * 0.5f;
        // Counting the full bob keeps the gap even when the arrow is furthest out: a card 270 high
        // gives 190 + 22 + 24 + 135 = 371 from tip to card centre.
        const float reach = PointerLength + BobDistance + CardGap + half.y;
        const float y = cardAbove ? target.yMax() - TipInset + reach : target.y + TipInset - reach;
        Card->SetLocalPosition(engine::Vec2{ClampCentre(target.Center().x, half.x, HalfWidth),
                                            ClampCentre(y, half.y, HalfHeight)});
    }
}

} // namespace game
