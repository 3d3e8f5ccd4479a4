#pragma once
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

// Insets of a 9-slice image in layout units: the corners keep their size, the edges
// stretch along one axis, the centre along both.
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const Border&) const = default;
    constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// An axis-aligned piece of an image: its rectangle in the node's local coordinates and
// the texture coordinates at its edges (u across, v down: v0 at the top edge).
struct ImageQuad {
    Rect rect;
    float u0 = 0, u1 = 1; // at rect.x and rect.xMax()
    float v0 = 0, v1 = 1; // at rect.yMax() (top) and rect.y (bottom)
};

// Triangles in a node's local coordinates, before the transform and colour are applied.
struct ImageMesh {
    std::vector<Vec2> positions;
    std::vector<Vec2> uvs;
    std::vector<uint16_t> indices;

    bool Empty() const { return indices.empty(); }
    void AddQuad(const ImageQuad& q);
    // Total area of the triangles (for tests and culling checks).
    float Area() const;
};

} // namespace engine
