#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

#include <cstdint>

namespace engine {

// A scrolling list: the pointer drags `content` inside `viewport`, which clips it.
//
// Space: positions and velocities are in the viewport's local coordinates (layout units
// for an unscaled viewport). The content's bounds are its rectangle; a content smaller
// than the viewport counts as viewport-sized, grown around its pivot (give a vertical
// list's content a top pivot, so a short list stays at the top).
//
// Position: `normalizedPosition` is 0..1 on each axis: x 0 = left edge shown, 1 = right
// edge; y 0 = bottom shown, 1 = top. Writing the field moves the content at the next sync
// (this component's LateUpdate, or the renderer meeting the view); SetNormalizedPosition
// moves it at once. Reading it gives the position as of the last sync, and a fresh view
// starts from its field's value (default: top left). Along an axis where the content
// fits the viewport the field keeps the value last asked for.
//
// Movement: a drag moves the content with the pointer along the enabled axes; past an
// edge it follows with a rubber band (Elastic), stops (Clamped) or goes on (Unrestricted).
// Released, it keeps its speed, losing all but `decelerationRate` of it per second, and an
// Elastic view springs back within about `elasticity` seconds. Unscaled time, so scrolling
// works while the game is paused. A disabled ScrollView neither drags nor moves.
class ScrollView : public Component {
public:
    enum class MovementType : uint8_t { Unrestricted, Elastic, Clamped };

    Node* content = nullptr;  // the moving child (usually a child of the viewport)
    Node* viewport = nullptr; // the clipping window; null: this node
    bool vertical = true, horizontal = false;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f; // seconds, spring-back smoothing time
    bool inertia = true;
    float decelerationRate = 0.135f; // fraction of the speed kept after one second
    Vec2 normalizedPosition{0, 1};
    Vec2 velocity{}; // content speed, units per second

    // Called whenever the content has moved, with the new normalizedPosition.
    Signal<void(Vec2)> onValueChanged;

    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition.y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition.x, y}); }
    // Stops the inertia (the spring-back still runs).
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return m_dragging; }

    // Moves the content to a written normalizedPosition, or else reads the position from
    // the content. Harmless to call any number of times.
    void Sync();

    Node* Viewport() const { return viewport ? viewport : GetNode(); }
    // In viewport coordinates: the viewport's rectangle, and the content's bounds (grown
    // to the viewport's size as described above).
    Rect ViewBounds() const;
    Rect ContentBounds() const;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    friend class EventSystem;
    // Pointer positions in layout space.
    void BeginDrag(Vec2 pointer);
    void Drag(Vec2 pointer);
    void EndDrag() { m_dragging = false; }

    Vec2 ContentPosition() const; // content origin, viewport coordinates
    void SetContentPosition(Vec2 position);
    Vec2 CalculateOffset(Vec2 delta) const; // how far moving by delta would leave the bounds
    Vec2 PointerInView(Vec2 pointer) const;
    Vec2 ComputeNormalized() const;
    void RefreshNormalized();
    void NotifyIfMoved();

    bool m_dragging = false;
    Vec2 m_dragStartPointer{}, m_dragStartContent{}, m_previousContent{};
    Vec2 m_applied{-1e30f, -1e30f}; // the normalizedPosition last applied or read
    Vec2 m_notified{-1e30f, -1e30f};
    bool m_notifiedOnce = false;
};

} // namespace engine
