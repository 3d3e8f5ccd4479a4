#pragma once
#include "engine/core/Math.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class Collider2D;
class Engine;

// The result of a ray cast; false (no collider) when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;         // world point where the ray meets the shape (the origin from inside)
    Vec2 normal;        // unit surface normal there, facing the ray
    float distance = 0; // world units from the origin
    explicit operator bool() const { return collider != nullptr; }
};

// Queries over the enabled colliders (Collider2D) on active nodes of the active scene and
// the persistent root. Where several colliders qualify equally, the topmost wins: the one
// whose node's SpriteRenderer has the higher sorting order (0 without one), then the one
// later in tree order (drawn on top). The queries walk the tree on every call; they are
// meant for taps, not for every frame.
class Physics2D {
public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The single-bit mask of a layer (0..31); 0 outside that range.
    static constexpr uint32_t LayerToMask(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }

    // The topmost collider containing the world point whose layer is in `layerMask`; null
    // when none.
    static Collider2D* OverlapPoint(Engine& engine, Vec2 worldPoint, uint32_t layerMask = AllLayers);
    // Every such collider, topmost first.
    static std::vector<Collider2D*> OverlapPointAll(Engine& engine, Vec2 worldPoint,
                                                    uint32_t layerMask = AllLayers);

    // The first collider on the segment from `origin` along `direction` (any length; it is
    // normalised) up to `distance` world units. A collider containing the origin is hit at
    // distance 0; among hits at the same distance the topmost wins. A zero direction makes
    // it a point query (only colliders containing the origin are hit).
    static RaycastHit2D Raycast(Engine& engine, Vec2 origin, Vec2 direction, float distance = Infinity,
                                uint32_t layerMask = AllLayers);
};

} // namespace engine
