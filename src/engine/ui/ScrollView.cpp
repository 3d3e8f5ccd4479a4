/*
 * Moves a content node inside a viewport by dragging, inertia, edge springs or a written
 * normalized position. Bounds, offsets and drag positions are all computed in the viewport's local
 * space, and SetContentPosition converts the result back to the content's parent. Sync applies a
 * requested normalizedPosition first and then overwrites it with the position reached, so that
 * field is both input and output. LateUpdate syncs, moves the content when no drag holds it, reads
 * the position back and notifies; Drag does its own move, reading and notification.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Engine.h"
#include "engine/ui/LayoutGroup.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// Axis 0 is x and axis 1 is y, which lets the loops below treat both directions with the same
// code.
float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float RectMin(const Rect& r, int axis) {
    return axis == 0 ? r.x : r.y;
}
float RectSize(const Rect& r, int axis) {
    return axis == 0 ? r.w : r.h;
}

// A critically damped spring towards `target`, reaching it in about `smoothTime` seconds;
// `speed` carries over between frames.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // A polynomial approximation of exp(-x); it stays between 0 and 1 for any frame length, so a
    // long frame cannot make the spring blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        speed = 0;
    }
    return output;
}

// How far content dragged `overStretch` past an edge shows: less and less the further.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches viewSize but never reaches it: an overstretch of 100 in a view of 400 shows as
    // about 48. The sign follows overStretch.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.f : 1.f);
}

} // namespace

Rect ScrollView::ViewBounds() const {
    return Viewport()->LocalRect();
}

Rect ScrollView::ContentBounds() const {
    if (!content) return {};
    const Mat4 toView = Viewport()->WorldMatrix().Inverse() * content->WorldMatrix();
    const Rect r = content->LocalRect();
    // Starts inside out, so the first corner sets all four limits. Taking all corners keeps the
    // box right for rotated or mirrored content.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (Vec2 c : {Vec2{r.x, r.y}, Vec2{r.xMax(), r.y}, Vec2{r.xMax(), r.yMax()}, Vec2{r.x, r.yMax()}}) {
        const Vec3 p = toView.TransformPoint(c);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    Rect b{x0, y0, x1 - x0, y1 - y0};
    // A content smaller than the view counts as view-sized, grown around its pivot.
    const Rect view = ViewBounds();
    if (b.w < view.w) {
        // With a view 400 wide, content 300 wide and pivot x 0, x stays and the extra 100 goes to
        // the right; with pivot x 1 it all goes to the left.
        b.x -= (view.w - b.w) * content->pivot.x;
        b.w = view.w;
    }
    if (b.h < view.h) {
        b.y -= (view.h - b.h) * content->pivot.y;
        b.h = view.h;
    }
    return b;
}

// The content's pivot in viewport space. It reads content unchecked, so callers test it first.
Vec2 ScrollView::ContentPosition() const {
    const Mat4 toView = Viewport()->WorldMatrix().Inverse() * content->WorldMatrix();
    return toView.TransformPoint({0, 0, 0}).xy();
}

void ScrollView::SetContentPosition(Vec2 position) {
    const Vec2 delta = position - ContentPosition();
    if (delta.x == 0 && delta.y == 0) return;
    // Only the difference is converted, as a direction, so the origins of the viewport and the
    // parent play no part.
    const Vec3 world = Viewport()->WorldMatrix().TransformVector(Vec3(delta));
    const Vec3 local =
        content->Parent() ? content->Parent()->WorldMatrix().Inverse().TransformVector(world) : world;
    content->SetLocalPosition(content->LocalPosition() + local);
}

// Returns the correction that brings the content back to cover the view after a move by `delta`,
// or zero on an axis that is covered, disabled or unrestricted.
Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted || !content) return offset;
    const Rect view = ViewBounds(), bounds = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float min = RectMin(bounds, axis) + Axis(delta, axis);
        const float max = min + RectSize(bounds, axis);
        const float viewMin = RectMin(view, axis), viewMax = viewMin + RectSize(view, axis);
        // For a view of 0..400 and content at 50..1050, minOffset is -50: a gap has opened at the
        // low edge and the content must go back by 50. Since ContentBounds is at least view-sized,
        // both edges cannot be open at once.
        const float minOffset = viewMin - min, maxOffset = viewMax - max;
        if (minOffset < -0.001f)
            Axis(offset, axis) = minOffset;
        else if (maxOffset > 0.001f)
            Axis(offset, axis) = maxOffset;
    }
    return offset;
}

Vec2 ScrollView::PointerInView(Vec2 pointer) const {
    return Viewport()->WorldMatrix().Inverse().TransformPoint(Vec3(pointer)).xy();
}

Vec2 ScrollView::ComputeNormalized() const {
    const Rect view = ViewBounds(), bounds = ContentBounds();
    Vec2 n;
    for (int axis = 0; axis < 2; ++axis) {
        // The length that can be scrolled: content of 1000 in a view of 400 hides 600, and with
        // its low edge at -600 the result is 600 / 600 = 1, the high end.
        const float hidden = RectSize(bounds, axis) - RectSize(view, axis);
        const float viewMin = RectMin(view, axis), contentMin = RectMin(bounds, axis);
        // Nothing hidden: every position shows the same, so the last one asked for stands
        // (a list filled later then scrolls from there).
        Axis(n, axis) = hidden <= 0.001f ? Axis(normalizedPosition, axis) : (viewMin - contentMin) / hidden;
    }
    return n;
}

void ScrollView::RefreshNormalized() {
    normalizedPosition = ComputeNormalized();
    // Equal values mean no request is waiting; a later write to normalizedPosition makes them
    // differ, which is how Sync notices it.
    m_applied = normalizedPosition;
}

void ScrollView::Sync() {
    if (!content || !content->IsAlive()) return;
    // A stacked content settles its size first, so the bounds below are this frame's.
    if (LayoutGroup* layout = content->GetComponent<LayoutGroup>(); layout && layout->Enabled())
        layout->Rebuild();
    if (!(normalizedPosition == m_applied)) {
        const Rect view = ViewBounds(), bounds = ContentBounds();
        Vec2 target = ContentPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (!(axis == 0 ? horizontal : vertical)) continue;
            const float hidden = RectSize(bounds, axis) - RectSize(view, axis);
            // The inverse of ComputeNormalized: with 600 hidden and a view starting at 0, position
            // 0.5 puts the content's low edge at -300.
            const float wantedMin = RectMin(view, axis) - Axis(normalizedPosition, axis) * hidden;
            Axis(target, axis) += wantedMin - RectMin(bounds, axis);
        }
        SetContentPosition(target);
    }
    // Reads back what was reached, so a value written for a disabled axis is replaced by the real
    // position if that axis has something hidden.
    RefreshNormalized();
    if (!m_notifiedOnce) {
        // Settling into the first position is not a scroll.
        m_notified = normalizedPosition;
        m_previousContent = ContentPosition();
        m_notifiedOnce = true;
    }
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    normalizedPosition = position;
    m_applied = {-1e30f, -1e30f}; // apply even when equal to the last reading
    Sync();
}

void ScrollView::NotifyIfMoved() {
    const Vec2 d = normalizedPosition - m_notified;
    // Compared with the last notified value rather than the last frame's, so slow movement adds up
    // until it is reported.
    if (std::fabs(d.x) < 1e-4f && std::fabs(d.y) < 1e-4f) return;
    m_notified = normalizedPosition;
    onValueChanged(normalizedPosition);
}

void ScrollView::LateUpdate() {
    if (!content || !content->IsAlive()) return;
    Sync();
    const float dt = GetEngine().GetTime().unscaledDeltaTime;
    if (dt > 0) {
        const Vec2 offset = CalculateOffset({});
        // During a drag the pointer places the content, so neither spring nor inertia may move it.
        if (!m_dragging && (offset.x != 0 || offset.y != 0 || velocity.x != 0 || velocity.y != 0)) {
            const Vec2 current = ContentPosition();
            Vec2 position = current;
            for (int axis = 0; axis < 2; ++axis) {
                float& speed = Axis(velocity, axis);
                if (!(axis == 0 ? horizontal : vertical)) {
                    speed = 0;
                    continue;
                }
                float& p = Axis(position, axis);
                if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
                    // The spring works on the velocity itself, so a fling that runs past the edge
                    // carries its speed into the return.
                    p = SmoothDamp(p, p + Axis(offset, axis), speed, elasticity, dt);
                    if (std::fabs(speed) < 1) speed = 0;
                } else if (inertia) {
                    // The power makes the slowdown independent of frame rate: at a rate of 0.25,
                    // two frames of half a second each halve the speed, the same as one full
                    // second.
                    speed *= std::pow(decelerationRate, dt);
                    if (std::fabs(speed) < 1) speed = 0;
                    p += speed * dt;
                } else {
                    speed = 0;
                }
            }
            if (movementType == MovementType::Clamped) {
                // The bounds are still those of the unmoved content, so the planned move is passed
                // as the delta.
                const Vec2 o = CalculateOffset(position - current);
                position = position + o;
                // Stopped at an edge: the speed into it is gone.
                if (o.x != 0) velocity.x = 0;
                if (o.y != 0) velocity.y = 0;
            }
            SetContentPosition(position);
        }
        if (m_dragging && inertia) {
            // Smoothed speed of the finger, for the fling on release.
            const Vec2 measured = (ContentPosition() - m_previousContent) / dt;
            // Blends in a share of the new measurement: 0.2 for a 0.02 s frame, all of it from 0.1
            // s on. This evens out jerky pointer input.
            velocity = velocity + (measured - velocity) * std::min(1.f, dt * 10);
        }
    }
    // Stored even when no time has passed, as the starting point for the next speed measurement.
    m_previousContent = ContentPosition();
    RefreshNormalized();
    NotifyIfMoved();
}

void ScrollView::OnDisable() {
    // Drag does nothing after this until BeginDrag runs again, and no old fling resumes when the
    // view is enabled again.
    m_dragging = false;
    velocity = {};
}

void ScrollView::BeginDrag(Vec2 pointer) {
    if (!content || !content->IsAlive()) return;
    // Applies a position written since the last frame before the start point is taken; otherwise
    // it would shift the content in mid-drag.
    Sync();
    velocity = {};
    m_dragging = true;
    m_dragStartPointer = PointerInView(pointer);
    m_dragStartContent = ContentPosition();
    m_previousContent = m_dragStartContent;
}

void ScrollView::Drag(Vec2 pointer) {
    if (!m_dragging || !content || !content->IsAlive()) return;
    const Vec2 current = ContentPosition();
    // Worked out from the drag's start each time instead of step by step, so edge corrections do
    // not pile up and moving the pointer back retraces the same path.
    Vec2 position = m_dragStartContent + (PointerInView(pointer) - m_dragStartPointer);
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    const Vec2 offset = CalculateOffset(position - current);
    // Lands exactly on the edge, which is the final result for clamped movement; elastic movement
    // then gives back part of the overshoot.
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        const Rect view = ViewBounds();
        // The offset points back inside, so subtracting moves outwards: 100 past the edge gives
        // offset -100, and the content ends about 48 past it in a view of 400.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.w);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.h);
    }
    SetContentPosition(position);
    RefreshNormalized();
    NotifyIfMoved();
}

} // namespace engine
