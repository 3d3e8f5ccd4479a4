/*
 * Places a sprite's local rectangle in the world, either as an axis-aligned box or as one textured
 * quad appended to a draw list. Both start from the same local rectangle and the node's world
 * matrix, so a change to size or pivot moves them together.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace engine {

Rect SpriteRenderer::WorldBounds() const {
    // Without a node the bounds are those of the local rectangle itself.
    const Mat4 world = GetNode() ? GetNode()->WorldMatrix() : Mat4::Identity();
    const Rect r = LocalRect();
    const Vec2 corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 c : corners) {
        const Vec3 p = world.TransformPoint(c);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::AppendDraw(const Mat4& worldToLayout, DrawList& out) const {
    // Only an exact 0 counts as no size; a negative size still gives a quad, mirrored by its
    // swapped corners.
    if (color.a <= 0 || size.x == 0 || size.y == 0 || !GetNode()) return;
    const Mat4 toLayout = worldToLayout * GetNode()->WorldMatrix();
    const Rect r = LocalRect();
    // Lower-left, lower-right, upper-right, upper-left; v runs down the texture.
    const Vec2 local[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    // Flipping swaps the texture coordinates and leaves the corners alone: flipX gives u0 = 1 and
    // u1 = 0.
    const float u0 = flipX ? 1.f : 0.f, u1 = 1.f - u0;
    const float vTop = flipY ? 1.f : 0.f, vBottom = 1.f - vTop;
    const Vec2 uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};

    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Geometry;
    cmd.sprite = sprite;
    cmd.color = color;
    cmd.source = GetNode()->Path();
    cmd.vertices.reserve(4);
    for (int i = 0; i < 4; ++i)
        cmd.vertices.push_back({toLayout.TransformPoint(local[i]).xy(), color, uv[i]});
    // A zero-area quad (a node scaled to 0 on an axis) shows nothing.
    const Vec2 e1 = cmd.vertices[1].pos - cmd.vertices[0].pos, e2 = cmd.vertices[3].pos - cmd.vertices[0].pos;
    if (e1.x * e2.y - e1.y * e2.x == 0) return;
    // Lengths of the bottom and left edges after the transform, so rotation doesn't affect them.
    cmd.pixelSize = {e1.Length(), e2.Length()};
    cmd.indices = {0, 1, 2, 0, 2, 3};
    out.commands.push_back(std::move(cmd));
}

} // namespace engine
