#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <functional>

namespace game {

// Keeps a tutorial hint next to the control it is about: the arrow points at the
// control (bobbing towards it for a tap, sliding along it for a swipe), a pulsing ring
// marks the spot to tap, and the card with the words sits on the roomier side of the
// control, kept on screen. Without a target (none set, hidden or gone) the card stays
// at CardHome and the arrow and ring are hidden.
//
// The hint's own node must be a full-screen rectangle at the origin of a top-level
// canvas, so its local coordinates are layout coordinates. Nothing here takes the
// pointer: every graphic of a hint lets presses through to the control underneath.
class TutorialHintScript : public engine::Component {
public:
    enum class Gesture { Tap, Swipe };

    // The control to point at; a weak reference, so a destroyed target just hides the arrow.
    engine::Ref<engine::Node> Target;
    // Asked every frame when set, in place of Target: for controls that come and go (a
    // popup's button) or that change (the first item of a refilled strip). May return null.
    std::function<engine::Node*()> TargetFinder;
    Gesture gesture = Gesture::Tap;

    // Parts of the hint, made by the panel builder (any may be null).
    engine::Node* Card = nullptr;
    engine::Node* Pointer = nullptr;  // drawn pointing down, its tip at its local origin
    engine::Node* Ring = nullptr;
    engine::Vec2 CardHome{0, 0};

    // Layout units.
    static constexpr float PointerLength = 190;  // tip to the far end of the shaft
    static constexpr float CardGap = 24;         // between the arrow's end and the card
    static constexpr float TipInset = 14;        // how far the tip reaches into the control
    static constexpr float ScreenMargin = 30;    // kept free around the card
    static constexpr float BobDistance = 22;     // the tap arrow's bounce
    static constexpr float BobPeriod = 0.8f;     // seconds
    static constexpr float SwipePeriod = 1.6f;   // seconds for one sweep there and back
    static constexpr float MaxSwipeReach = 300;  // half the sweep at most
    static constexpr float MaxRingedSize = 500;  // larger controls get the strip ring
    static constexpr float StripRingSize = 240;

    // The control's rectangle in layout space, or false when there is no visible target.
    bool TargetBounds(engine::Rect& bounds) const;
    // Places the parts for the target's current place and the given time (seconds).
    // Called every frame; public so a still picture can be placed at a chosen moment.
    void Place(double seconds);

protected:
    // Placed as soon as it shows, so its first frame never draws it out of place.
    void OnEnable() override;
    void LateUpdate() override;
};

} // namespace game
