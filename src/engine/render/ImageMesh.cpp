/*
 * Stores quads as indexed triangles and sums the area those triangles cover.
 */
#include "engine/render/ImageMesh.h"

#include <cmath>

namespace engine {

void ImageMesh::AddQuad(const ImageQuad& q) {
    if (q.rect.w <= 0 || q.rect.h <= 0) return;
    // Taken before the vertices go in, so the new indices point past whatever the mesh already
    // holds.
    const auto base = uint16_t(positions.size());
    const Rect& r = q.rect;
    positions.insert(positions.end(), {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}});
    uvs.insert(uvs.end(), {{q.u0, q.v1}, {q.u1, q.v1}, {q.u1, q.v0}, {q.u0, q.v0}});
    indices.insert(indices.end(), {base, uint16_t(base + 1), uint16_t(base + 2), base, uint16_t(base + 2),
                                   uint16_t(base + 3)});
}

float ImageMesh::Area() const {
    float area = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec2 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        // Half the cross product of two edges; the absolute value makes winding irrelevant, and
        // overlapping triangles are counted separately.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

} // namespace engine
