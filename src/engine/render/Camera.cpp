/*
 * Derives one scale factor from orthographicSize and uses it, with the node's position, for the
 * view's extents and for conversions between world and layout space. The view's size comes from
 * the engine's current layout view, but the scale uses the fixed LayoutHeight, so another screen
 * shape changes the extents and not the scale. Main() searches the node trees afresh and caches
 * nothing.
 */
#include "engine/render/Camera.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float MinOrthographicSize = 1e-4f;

// Depth first, a node before its children. An inactive node ends the search of its whole subtree.
Camera* FindCamera(const Node& node) {
    if (!node.ActiveSelf()) return nullptr;
    for (const auto& c : node.Components())
        if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->IsActiveAndEnabled()) return cam;
    for (const auto& child : node.Children())
        if (Camera* cam = FindCamera(*child)) return cam;
    return nullptr;
}

} // namespace

Vec2 Camera::LayoutViewSize() const {
    if (const Node* n = GetNode(); n && n->GetEngine()) return n->GetEngine()->LayoutView().size;
    return {Engine::LayoutWidth, Engine::LayoutHeight};
}

float Camera::Aspect() const {
    const Vec2 view = LayoutViewSize();
    return view.x / view.y;
}

float Camera::HalfWidth() const { return LayoutViewSize().x / 2 / LayoutUnitsPerWorldUnit(); }

float Camera::HalfHeight() const { return LayoutViewSize().y / 2 / LayoutUnitsPerWorldUnit(); }

float Camera::LayoutUnitsPerWorldUnit() const {
    // At the default size of 5 this is 1920 / 10 = 192; the clamp keeps the divisor above zero.
    return Engine::LayoutHeight / (2 * std::max(orthographicSize, MinOrthographicSize));
}

Vec3 Camera::Position() const {
    return GetNode() ? GetNode()->WorldPosition() : Vec3{};
}

Rect Camera::ViewRect() const {
    const Vec3 p = Position();
    const float hw = HalfWidth(), hh = HalfHeight();
    return {p.x - hw, p.y - hh, 2 * hw, 2 * hh};
}

Vec2 Camera::WorldToLayout(Vec3 world) const {
    const Vec3 p = Position();
    const float k = LayoutUnitsPerWorldUnit();
    return {(world.x - p.x) * k, (world.y - p.y) * k};
}

Vec3 Camera::LayoutToWorld(Vec2 layout) const {
    const Vec3 p = Position();
    const float k = LayoutUnitsPerWorldUnit();
    return {p.x + layout.x / k, p.y + layout.y / k, 0};
}

Mat4 Camera::WorldToLayoutMatrix() const {
    const Vec3 p = Position();
    const float k = LayoutUnitsPerWorldUnit();
    Mat4 r = Mat4::Scale({k, k, 1});
    // The offset is scaled too, so x * k - p.x * k matches WorldToLayout.
    r.m[3][0] = -p.x * k;
    r.m[3][1] = -p.y * k;
    return r;
}

Camera* Camera::Main(Engine& engine) {
    if (Scene* scene = engine.Scenes().ActiveScene())
        if (Camera* cam = FindCamera(scene->Root())) return cam;
    return FindCamera(engine.PersistentRoot());
}

} // namespace engine
