/*
 * Places a node's shown children one after another in two passes: the first adds up the room they
 * need and may resize the node, the second walks a cursor along the stacking axis and writes each
 * child's position. Both passes skip the same children, so the size and the placement agree.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Node.h"

namespace engine {

void LayoutGroup::Rebuild() {
    Node* self = GetNode();
    if (!self || !self->IsAlive()) return;
    const bool vertical = direction == Direction::Vertical;

    float needed = vertical ? padding.top + padding.bottom : padding.left + padding.right;
    int shown = 0;
    for (const auto& child : self->Children()) {
        if (!child->IsAlive() || !child->ActiveSelf()) continue;
        needed += vertical ? child->size.y : child->size.x;
        ++shown;
    }
    // Gaps lie only between children: two of 40 with spacing 5 and padding 10 at both ends need 20
    // + 80 + 5 = 105.
    if (shown > 1) needed += spacing * float(shown - 1);
    if (fitContent) (vertical ? self->size.y : self->size.x) = needed;

    // Read after the resize above, because the cursor starts from the new edges.
    const Rect r = self->LocalRect();
    // Vertical: a cursor moving down from the top; horizontal: right from the left.
    float cursor = vertical ? r.yMax() - padding.top : r.x + padding.left;
    const float crossStart = vertical ? r.x + padding.left : r.y + padding.bottom;
    const float crossSpace =
        vertical ? r.w - padding.left - padding.right : r.h - padding.bottom - padding.top;
    for (const auto& child : self->Children()) {
        if (!child->IsAlive() || !child->ActiveSelf()) continue;
        // Starting from the current position keeps the child's z.
        Vec3 p = child->LocalPosition();
        const Vec2 s = child->size, pv = child->pivot;
        if (vertical) {
            // Positions refer to the pivot, so the child's top edge lands on the cursor: cursor
            // -10, height 40 and pivot 0.5 give y = -30, and with spacing 5 the next cursor is
            // -55.
            p.y = cursor - (1 - pv.y) * s.y;
            p.x = crossStart + childAlignment * (crossSpace - s.x) + pv.x * s.x;
            cursor -= s.y + spacing;
        } else {
            p.x = cursor + pv.x * s.x;
            p.y = crossStart + childAlignment * (crossSpace - s.y) + pv.y * s.y;
            cursor += s.x + spacing;
        }
        child->SetLocalPosition(p);
    }
}

} // namespace engine
