#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <string>

namespace engine {

// A sprite in the world: a rectangle of `size` world units placed by the node's world
// transform (rotation and scale included) and drawn through the scene's camera. World
// drawables draw in ascending `sortingOrder`; equal orders in tree order (the active
// scene's before the persistent root's), the later on top. Nothing is drawn while the
// colour's alpha is 0 or the rectangle has no area.
class SpriteRenderer : public Component {
public:
    // Asset name of the sprite; "" draws a plain rectangle of `color`.
    std::string sprite;
    // Multiplied with the sprite, alpha included. Fade tweens change `color.a`.
    Color color = Color::White();
    int sortingOrder = 0;
    // Mirror the texture horizontally / vertically (the rectangle stays where it is).
    bool flipX = false, flipY = false;
    // World units before the node's scale. Default 1 x 1.
    Vec2 size{1, 1};
    // Where the node's origin sits inside the rectangle, 0..1 on each axis. Default centre.
    Vec2 pivot{0.5f, 0.5f};

    // The rectangle in the node's local coordinates.
    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    // The axis-aligned world bounds of the drawn rectangle (its xy extent).
    Rect WorldBounds() const;

    // Appends the sprite's quad, mapped by `worldToLayout`, to `out` (nothing when
    // invisible). The world pass calls it; callable from tests.
    void AppendDraw(const Mat4& worldToLayout, DrawList& out) const;
};

} // namespace engine
