#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

enum class ColliderShape : uint8_t { Box, Circle };

// A 2D shape that point queries and ray casts (Physics2D) find. It moves with its node's
// world transform: a box rotates and scales with it; a circle's centre follows it and its
// radius scales by the larger of the node's x and y scales (it stays a circle). Only
// enabled colliders on active nodes are found.
class Collider2D : public Component {
public:
    ColliderShape shape = ColliderShape::Box;
    // Centre of the shape in the node's local units. Default the node's origin.
    Vec2 offset{0, 0};
    // Box: width and height in local units. Default 1 x 1.
    Vec2 size{1, 1};
    // Circle: radius in local units. Default 0.5.
    float radius = 0.5f;
    // 0..31; a query's layer mask selects the layers it sees. Default 0.
    int layer = 0;

    // The single-bit mask of `layer` (0 for a layer outside 0..31).
    uint32_t LayerMask() const { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }

    // Whether the world point lies inside the shape (the edge counts as inside).
    bool OverlapPoint(Vec2 worldPoint) const;
    // The first point of the segment origin + direction * t, t in [0, maxDistance], inside
    // the shape; `direction` must be of unit length. On a hit, sets `distance` (0 when the
    // origin is inside), and `normal` (unit, facing the ray; minus `direction` from inside).
    bool Raycast(Vec2 origin, Vec2 direction, float maxDistance, float& distance, Vec2& normal) const;
};

} // namespace engine
