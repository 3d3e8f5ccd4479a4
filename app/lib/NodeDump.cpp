/*
 * Writes a node tree as text, with each node's rectangle on the screen. DumpNodeTree starts a
 * depth-first walk in DumpInto, which prints a node before its children and asks ScreenRect for
 * its bounds. ScreenRect treats nodes under a canvas as already in layout units and sends the
 * others through the main camera.
 */
#include "app/lib/NodeDump.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace runway {

namespace {

bool UnderCanvas(const engine::Node& node) {
    // Starts at the node itself, so a node that carries the canvas counts as under it.
    for (const engine::Node* n = &node; n; n = n->Parent())
        if (n->GetComponent<engine::Canvas>()) return true;
    return false;
}

// The path Find takes: from below the scene's root.
std::string RelativePath(const engine::Node& node) {
    std::string path;
    // Stops at the node without a parent, so the root's name is left out and the root's own path
    // is empty.
    for (const engine::Node* n = &node; n && n->Parent(); n = n->Parent())
        path = path.empty() ? n->Name() : n->Name() + "/" + path;
    return path;
}

std::string Fmt(float v) {
    char buffer[32];
    // Rounds to whole units: 12.6 prints as 13.
    std::snprintf(buffer, sizeof buffer, "%.0f", double(v));
    return buffer;
}

void DumpInto(engine::Engine& engine, const engine::Node& node, int depth, std::string& out) {
    const engine::Rect r = ScreenRect(engine, node);
    out += std::string(size_t(depth) * 2, ' ') + RelativePath(node) + " active=" +
           (node.ActiveInHierarchy() ? "1" : "0");
    if (const auto* text = node.GetComponent<engine::Text>()) out += " text=\"" + text->text + "\"";
    out += " rect=(" + Fmt(r.x) + ", " + Fmt(r.y) + ", " + Fmt(r.w) + ", " + Fmt(r.h) + ")\n";
    for (const auto& child : node.Children()) DumpInto(engine, *child, depth + 1, out);
}

} // namespace

engine::Rect ScreenRect(engine::Engine& engine, const engine::Node& node) {
    engine::Rect local = node.LocalRect();
    const bool world = !UnderCanvas(node);
    if (world)
        if (const auto* sprite = node.GetComponent<engine::SpriteRenderer>()) local = sprite->LocalRect();
    // Stays null under a canvas or when there is no main camera; the world coordinates are then
    // used unchanged.
    const engine::Camera* camera = world ? engine::Camera::Main(engine) : nullptr;
    const engine::Mat4 m = node.WorldMatrix();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    // All four corners are mapped because rotation or mirroring can make any of them the
    // outermost: a 2 by 2 square turned by 45 degrees has bounds about 2.83 wide.
    for (engine::Vec2 corner : {engine::Vec2{local.x, local.y}, engine::Vec2{local.xMax(), local.y},
                                engine::Vec2{local.x, local.yMax()}, engine::Vec2{local.xMax(), local.yMax()}}) {
        const engine::Vec3 p = m.TransformPoint({corner.x, corner.y, 0});
        const engine::Vec2 s = camera ? camera->WorldToLayout(p) : p.xy();
        minX = std::min(minX, s.x);
        minY = std::min(minY, s.y);
        maxX = std::max(maxX, s.x);
        maxY = std::max(maxY, s.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

std::string DumpNodeTree(engine::Engine& engine, const engine::Node& root) {
    std::string out;
    DumpInto(engine, root, 0, out);
    return out;
}

} // namespace runway
