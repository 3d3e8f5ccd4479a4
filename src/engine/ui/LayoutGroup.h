#pragma once
#include "engine/core/Component.h"
#include "engine/render/ImageMesh.h"

#include <cstdint>

namespace engine {

// Stacks the node's active children in a column (first child at the top) or a row (first
// child at the left), each at its own `size`, with `spacing` between them and `padding`
// inside the node's rectangle; children's positions are overwritten, their sizes kept.
// Hidden children take no room, so a pool of buttons lays out by showing and hiding them.
// With `fitContent` the node's own size along the stacking axis becomes what the children
// need (it grows around its pivot: give a list's content a top or left pivot).
//
// Runs in LateUpdate, and whenever a scroll view whose content this is syncs, so its
// bounds are current. Rebuild() applies it at once.
class LayoutGroup : public Component {
public:
    enum class Direction : uint8_t { Vertical, Horizontal };
    Direction direction = Direction::Vertical;
    float spacing = 0;
    Border padding; // left, bottom, right, top
    // Where children sit across the stacking axis: 0 = left (or bottom), 0.5 = centre,
    // 1 = right (or top).
    float childAlignment = 0.5f;
    bool fitContent = true;

    void Rebuild();

protected:
    void LateUpdate() override { Rebuild(); }
};

} // namespace engine
