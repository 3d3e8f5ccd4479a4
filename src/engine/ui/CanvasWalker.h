#pragma once
#include "engine/core/Math.h"
#include "engine/core/RectLayout.h"

#include <vector>

namespace engine {

class Canvas;
class Engine;
class Node;

// What applies to a node met on a canvas walk.
struct CanvasWalkState {
    Mat4 nodeToLayout;          // the node's world transform: local rectangle -> layout space
    RectFrame frame;            // the node's placed rectangle (frame.rect: what is drawn and hit)
    float alpha = 1;            // product of the canvas groups above (and on) the node
    bool interactable = true;   // and of their interactable flags
    bool blocksRaycasts = true; // and of their blocksRaycasts flags
    bool clipped = false;       // inside a clip (scroll viewport or RectMask)
    Rect clip;                  // layout space, when clipped: the intersection of the clips
};

// The one traversal that drawing and ray casts share, so that what the pointer hits is
// what is drawn on top. Main thread; visitors must not change the tree.
class CanvasWalker {
public:
    class Visitor {
    public:
        virtual ~Visitor() = default;
        // Every active, live node of the canvas in drawing order (a node before its
        // children, children in sibling order). Nested canvases are not entered.
        virtual void VisitNode(Node& node, const CanvasWalkState& state) = 0;
        // Around the children of a clipping node; `clip` is already intersected.
        virtual void PushClip(Node& /*node*/, const Rect& /*clip*/) {}
        virtual void PopClip() {}
    };

    // The enabled canvases under the active scene's root and the persistent root, active
    // in the hierarchy, in drawing order: ascending sorting order, then tree order.
    static std::vector<Canvas*> CollectCanvases(Engine& engine);
    static void Walk(Canvas& canvas, Visitor& visitor);

    // The axis-aligned layout-space bounds of `rect` under `m`.
    static Rect TransformedBounds(const Mat4& m, const Rect& rect);
    static Rect Intersect(const Rect& a, const Rect& b);
};

} // namespace engine
