#pragma once
#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace engine {

class Canvas;
class Engine;
class Graphic;
class Node;

struct UiRaycastHit {
    Node* node = nullptr; // the node of the graphic hit
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr; // the canvas it was drawn in
};

// "Is an interface element under this point?" A graphic counts when it is enabled, its
// node active, `raycastTarget` set, no canvas group above clears blocksRaycasts, the
// point lies in its rectangle (rotated and scaled with the node; alpha does not matter)
// and inside every clip around it. Topmost means drawn last: the highest sorting order,
// then the later of two canvases in tree order, then the later node in tree order.
class UiRaycast {
public:
    // Point in layout space.
    static std::optional<UiRaycastHit> Topmost(Engine& engine, Vec2 point);
    // Every hit, topmost first.
    static std::vector<UiRaycastHit> All(Engine& engine, Vec2 point);

    // Where the line through layout point `point` along the view axis meets the plane of
    // a node with transform `nodeToLayout`, in the node's local coordinates; false when
    // the node is seen edge-on.
    static bool LayoutToLocal(const Mat4& nodeToLayout, Vec2 point, Vec2& local);
};

} // namespace engine
