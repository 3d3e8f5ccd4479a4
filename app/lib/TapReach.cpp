/*
 * Decides whether a point on a node can be touched, and scrolls lists to bring a node into view.
 * Both jobs climb the parent chain and compare points in layout space with a clip node's own
 * rectangle, through the inverse of its world matrix. Nothing is stored here; the scroll positions
 * live in the views. Scrolling does not promise a reachable node, so the check belongs after it,
 * with a freshly computed centre.
 */
#include "app/lib/TapReach.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"

namespace runway::tap_reach {

namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

bool Inside(const Rect& r, Vec2 p) {
    // A hair of slack: a centre exactly on an edge still counts as shown.
    constexpr float slack = 0.01f;
    return p.x >= r.x - slack && p.x <= r.xMax() + slack && p.y >= r.y - slack && p.y <= r.yMax() + slack;
}

// A point of layout space in the local coordinates of `node`.
Vec2 ToLocal(const Node& node, Vec2 layoutPoint) {
    return node.WorldMatrix().Inverse().TransformPoint({layoutPoint.x, layoutPoint.y, 0}).xy();
}

// A null ancestor gives false, because the loop ends before node itself becomes null.
bool IsAncestorOrSelf(const Node* ancestor, const Node* node) {
    for (; node; node = node->Parent())
        if (node == ancestor) return true;
    return false;
}

// A dead or disabled view counts as absent, so it neither clips nor scrolls.
engine::ScrollView* ScrollViewOf(const Node& node) {
    auto* view = node.GetComponent<engine::ScrollView>();
    return view && view->IsAlive() && view->Enabled() ? view : nullptr;
}

std::string Number(float v) {
    return std::to_string(int(std::lround(v)));
}

} // namespace

Vec2 CentreOf(const Node& node) {
    const Rect r = node.LocalRect();
    return node.WorldMatrix().TransformPoint({r.x + r.w / 2, r.y + r.h / 2, 0}).xy();
}

std::string WhyUnreachable(engine::Engine& engine, const Node& node, Vec2 point) {
    // Layout space takes the screen's shape: taller or wider than the reference.
    const Vec2 view = engine.LayoutView().size;
    const Rect screen{-view.x / 2, -view.y / 2, view.x, view.y};
    const std::string at = " (its centre " + Number(point.x) + "," + Number(point.y) + ")";
    if (!Inside(screen, point)) return "'" + node.Path() + "' is outside the visible area: off the screen" + at;
    for (const Node* n = node.Parent(); n; n = n->Parent()) {
        const Node* clip = nullptr;
        if (const auto* view = ScrollViewOf(*n)) clip = view->Viewport();
        if (const auto* mask = n->GetComponent<engine::RectMask>(); mask && mask->Enabled()) clip = n;
        // A clip that does not hold the node, such as a viewport with the node beside it, cannot
        // hide it.
        if (!clip || !IsAncestorOrSelf(clip, &node)) continue;
        if (!Inside(clip->LocalRect(), ToLocal(*clip, point)))
            return "'" + node.Path() + "' is outside the visible area: clipped by '" + clip->Path() + "'" + at;
    }
    return "";
}

engine::ScrollView* EnclosingScrollView(const Node& node) {
    for (const Node* n = node.Parent(); n; n = n->Parent())
        if (auto* view = ScrollViewOf(*n); view && view->content && IsAncestorOrSelf(view->content, &node))
            return view;
    return nullptr;
}

bool ScrollIntoView(Node& node) {
    bool moved = false;
    // Works from the innermost view outwards. The node's centre is computed again for each view,
    // since scrolling an inner list has already moved it.
    for (engine::ScrollView* view = EnclosingScrollView(node); view; view = EnclosingScrollView(view->node())) {
        view->Sync();
        view->StopMovement();
        const Rect bounds = view->ViewBounds();
        const Rect content = view->ContentBounds();
        const Vec2 centre = ToLocal(*view->Viewport(), CentreOf(node));
        // The content's travel along each axis; normalized 1 shows the top (or right) edge,
        // so moving the content by d changes the position by -d / travel.
        const Vec2 travel{content.w - bounds.w, content.h - bounds.h};
        const Vec2 shift{bounds.x + bounds.w / 2 - centre.x, bounds.y + bounds.h / 2 - centre.y};
        Vec2 target = view->normalizedPosition;
        // An axis whose content fits has no travel and is left alone, which also avoids dividing
        // by zero. With content 960 high in a 260 view, travel is 700; a node 120 below the middle
        // takes position 1 to about 0.83.
        if (view->horizontal && travel.x > 0) target.x = std::clamp(target.x - shift.x / travel.x, 0.f, 1.f);
        if (view->vertical && travel.y > 0) target.y = std::clamp(target.y - shift.y / travel.y, 0.f, 1.f);
        if (std::abs(target.x - view->normalizedPosition.x) > 1e-6f ||
            std::abs(target.y - view->normalizedPosition.y) > 1e-6f) {
            view->SetNormalizedPosition(target);
            moved = true;
        }
    }
    return moved;
}

} // namespace runway::tap_reach
