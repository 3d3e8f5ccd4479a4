/*
 * Finds the canvases to draw and walks each one's node tree depth first, reporting nodes and clip
 * changes to a visitor. CollectCanvases gives the drawing order; Walk prepares the transform,
 * frame and group settings of one canvas, and TreeWalk carries them down. The walk state is passed
 * by value, so what a node changes reaches its own subtree and not its siblings. The list of
 * scroll viewports is shared by the whole walk and has to be trimmed on the way back up.
 */
#include "engine/ui/CanvasWalker.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRoles.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// The first live component of `node` with the role, as T.
template <class T> T* LiveComponent(const Node& node, uint16_t role) {
    for (const auto& c : node.Components())
        if ((UiRoles::Of(*c) & role) && c->IsAlive()) return static_cast<T*>(c.get());
    return nullptr;
}

// The roles present on a node's live components, in one pass.
uint16_t NodeRoles(const Node& node) {
    // Lets Visit skip the component search for roles the node does not have.
    uint16_t roles = 0;
    for (const auto& c : node.Components())
        if (c->IsAlive()) roles |= UiRoles::Of(*c);
    return roles;
}

void ApplyGroup(const CanvasGroup& group, CanvasWalkState& state) {
    if (group.ignoreParentGroups) {
        state.alpha = group.alpha;
        state.interactable = group.interactable;
        state.blocksRaycasts = group.blocksRaycasts;
    } else {
        // A group of 0.5 under an alpha of 0.5 gives 0.25; with ignoreParentGroups it gives 0.5.
        state.alpha *= group.alpha;
        state.interactable = state.interactable && group.interactable;
        state.blocksRaycasts = state.blocksRaycasts && group.blocksRaycasts;
    }
}

void CollectUnder(Node& node, std::vector<Canvas*>& out) {
    if (!node.IsAlive() || !node.ActiveSelf()) return;
    if (Canvas* canvas = LiveComponent<Canvas>(node, UiRoles::Canvas)) {
        if (!canvas->Enabled()) return; // a disabled canvas hides its whole tree
        out.push_back(canvas);
    }
    // The search goes on below a canvas, so nested ones are listed separately, after the outer
    // one.
    for (size_t i = 0; i < node.ChildCount(); ++i)
        CollectUnder(*node.Child(i), out);
}

class TreeWalk {
public:
    explicit TreeWalk(CanvasWalker::Visitor& visitor) : m_visitor(visitor) {}

    void Visit(Node& node, CanvasWalkState state, bool isRoot) {
        if (!node.IsAlive() || !node.ActiveSelf()) return;
        const uint16_t roles = NodeRoles(node);
        // The root already has its world matrix and frame from Walk, and its own Canvas must not
        // stop the walk.
        if (!isRoot) {
            if (roles & UiRoles::Canvas) return; // drawn on its own (or hidden)
            // Placed in the parent's frame here, so the walk costs one step per node.
            bool canvasAbove = true;
            // A copy, because state.frame is handed to the same PlaceIn call for the node's own
            // frame.
            const RectFrame parentFrame = state.frame;
            state.nodeToLayout = state.nodeToLayout * node.PlaceIn(&parentFrame, canvasAbove, state.frame);
        }
        if (roles & UiRoles::CanvasGroup)
            if (const auto* group = LiveComponent<CanvasGroup>(node, UiRoles::CanvasGroup); group->Enabled())
                ApplyGroup(*group, state);

        // Comes before the node's own clip is pushed, so a mask or viewport clips its children but
        // not itself.
        m_visitor.VisitNode(node, state);

        // Scroll views clip at their viewport, which may be the view's own node.
        const size_t viewportsBefore = m_viewports.size();
        if (roles & UiRoles::ScrollView)
            m_viewports.push_back(LiveComponent<ScrollView>(node, UiRoles::ScrollView)->Viewport());
        const RectMask* mask =
            roles & UiRoles::RectMask ? LiveComponent<RectMask>(node, UiRoles::RectMask) : nullptr;
        // A node that is both mask and viewport still pushes a single clip.
        const bool clips = (mask && mask->Enabled()) ||
                           std::find(m_viewports.begin(), m_viewports.end(), &node) != m_viewports.end();
        if (clips) {
            // The clip is an axis-aligned box, so a rotated mask clips to its bounds.
            Rect r = CanvasWalker::TransformedBounds(state.nodeToLayout, state.frame.rect);
            // The visitor receives the clip already narrowed by the outer ones.
            if (state.clipped) r = CanvasWalker::Intersect(state.clip, r);
            state.clipped = true;
            state.clip = r;
            m_visitor.PushClip(node, r);
        }
        for (size_t i = 0; i < node.ChildCount(); ++i)
            Visit(*node.Child(i), state, false);
        if (clips) m_visitor.PopClip();
        // Forgets this node's viewport before its siblings are visited.
        m_viewports.resize(viewportsBefore);
    }

private:
    CanvasWalker::Visitor& m_visitor;
    std::vector<const Node*> m_viewports; // viewports of the scroll views above
};

} // namespace

std::vector<Canvas*> CanvasWalker::CollectCanvases(Engine& engine) {
    std::vector<Canvas*> canvases;
    if (Scene* scene = engine.Scenes().ActiveScene()) CollectUnder(scene->Root(), canvases);
    CollectUnder(engine.PersistentRoot(), canvases);
    // Stability keeps the collected order among equals, which puts the scene's canvases before the
    // persistent ones.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

void CanvasWalker::Walk(Canvas& canvas, Visitor& visitor) {
    Node& root = canvas.node();
    CanvasWalkState state;
    state.nodeToLayout = root.WorldMatrix();
    state.frame = root.Frame();
    // Groups above a canvas still reach it (from the outermost down).
    std::vector<const CanvasGroup*> above;
    // Starts at the parent, since Visit applies the root's own group. The climb can stop at a
    // group that ignores its parents, as it overrides everything above.
    for (const Node* n = root.Parent(); n; n = n->Parent())
        if (const auto* g = LiveComponent<CanvasGroup>(*n, UiRoles::CanvasGroup); g && g->Enabled()) {
            above.push_back(g);
            if (g->ignoreParentGroups) break;
        }
    // Such a group is last in the list and so must be applied first; later it would overwrite the
    // groups below it.
    for (auto it = above.rbegin(); it != above.rend(); ++it)
        ApplyGroup(**it, state);
    TreeWalk walk(visitor);
    walk.Visit(root, state, true);
}

Rect CanvasWalker::TransformedBounds(const Mat4& m, const Rect& r) {
    // Starts inside out, so the first corner sets all four limits.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    // Rotation can make any corner the outermost. A 2 x 1 rectangle at the origin turned 90
    // degrees counterclockwise gives x = -1, y = 0, width 1, height 2.
    for (Vec2 c : {Vec2{r.x, r.y}, Vec2{r.xMax(), r.y}, Vec2{r.xMax(), r.yMax()}, Vec2{r.x, r.yMax()}}) {
        const Vec3 p = m.TransformPoint(c);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect CanvasWalker::Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Without overlap the size is clamped to 0: x from 0 to 10 against 20 to 25 gives x = 20,
    // width 0, not -10.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

} // namespace engine
