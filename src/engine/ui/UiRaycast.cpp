/*
 * Answers point queries by replaying the canvas walk: All runs a HitCollector over each canvas in
 * turn, all appending to one list, then reverses it so the last visited comes first. Topmost takes
 * the front of that list, so it costs as much as All. LayoutToLocal does the geometry for a node.
 */
#include "engine/ui/UiRaycast.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRoles.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

class HitCollector final : public CanvasWalker::Visitor {
public:
    HitCollector(Vec2 point, Canvas* canvas, std::vector<UiRaycastHit>& hits)
        : m_point(point), m_canvas(canvas), m_hits(hits) {}

    void VisitNode(Node& node, const CanvasWalkState& state) override {
        if (!state.blocksRaycasts) return;
        if (state.clipped && !state.clip.Contains(m_point)) return;
        Vec2 local;
        bool computed = false, inside = false;
        for (const auto& c : node.Components()) {
            if (!(UiRoles::Of(*c) & UiRoles::Graphic)) continue;
            auto* g = static_cast<Graphic*>(c.get());
            if (!g->IsAlive() || !g->Enabled() || !g->raycastTarget) continue;
            // Graphics on one node share its rectangle, so the point is converted once, at the
            // first graphic that qualifies; nodes without one skip the matrix work.
            if (!computed) {
                computed = true;
                // A failed conversion leaves local unwritten, and && then keeps the rectangle test
                // from reading it.
                inside = UiRaycast::LayoutToLocal(state.nodeToLayout, m_point, local) &&
                         state.frame.rect.Contains(local);
            }
            if (inside) m_hits.push_back({&node, g, m_canvas});
        }
    }

private:
    Vec2 m_point;
    Canvas* m_canvas;
    std::vector<UiRaycastHit>& m_hits;
};

} // namespace

bool UiRaycast::LayoutToLocal(const Mat4& nodeToLayout, Vec2 point, Vec2& local) {
    // The node's plane maps local (x, y, 0) to T + x X + y Y; seen along the z axis that
    // is a 2 x 2 system. Solved directly so a node scaled to nothing (or turned edge-on)
    // has no area instead of an arbitrary inverse.
    const Vec3 X = nodeToLayout.TransformVector({1, 0, 0});
    const Vec3 Y = nodeToLayout.TransformVector({0, 1, 0});
    const Vec3 T = nodeToLayout.Translation();
    const float det = X.x * Y.y - Y.x * X.y;
    if (std::fabs(det) < 1e-9f) return false;
    const float px = point.x - T.x, py = point.y - T.y;
    // Cramer's rule. With X = (2, 0), Y = (0, 4), T = (10, 10) and point (14, 18), det is 8 and
    // px, py are 4 and 8, so local is (16/8, 16/8) = (2, 2).
    local = {(px * Y.y - Y.x * py) / det, (X.x * py - px * X.y) / det};
    return true;
}

std::vector<UiRaycastHit> UiRaycast::All(Engine& engine, Vec2 point) {
    std::vector<UiRaycastHit> hits;
    for (Canvas* canvas : CanvasWalker::CollectCanvases(engine)) {
        HitCollector collector(point, canvas, hits);
        CanvasWalker::Walk(*canvas, collector);
    }
    // This also puts a later graphic of one node ahead of an earlier one.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

std::optional<UiRaycastHit> UiRaycast::Topmost(Engine& engine, Vec2 point) {
    auto hits = All(engine, point);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

} // namespace engine
