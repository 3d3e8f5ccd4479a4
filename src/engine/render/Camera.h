#pragma once
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

// An orthographic camera looking down -z at the world's xy plane. It maps world units to
// layout space (the 1080 x 1920 reference screen of DrawList.h, origin at the centre,
// y up): the view is `orthographicSize` * 2 world units high and that times Aspect()
// wide, centred on the camera node's world position. The node's rotation and scale are
// ignored, and so is depth: every sprite lies on the plane whatever its z.
//
// The scene draws through the first enabled camera on an active node (Main()); a scene
// without one draws no world sprites or world particles (canvases still draw).
class Camera : public Component {
public:
    // Half the view height in world units. Default 5. Values at or below 0 act as a tiny
    // positive size rather than dividing by zero.
    float orthographicSize = 5;
    // The colour the frame is cleared to when this camera draws the world.
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};

    // Width over height of the view: the layout's, 1080 / 1920.
    static constexpr float Aspect() { return Engine::LayoutWidth / Engine::LayoutHeight; }
    // Half the view width in world units.
    float HalfWidth() const { return HalfHeight() * Aspect(); }
    float HalfHeight() const;
    // Layout units per world unit (1920 / (2 * orthographicSize)).
    float LayoutUnitsPerWorldUnit() const;

    // The camera's world position (its node's).
    Vec3 Position() const;
    // The world rectangle the camera shows.
    Rect ViewRect() const;

    // A world point to layout space (z dropped).
    Vec2 WorldToLayout(Vec3 world) const;
    // A layout point (the pointer's, for example) to the world point under it, on z = 0.
    Vec3 LayoutToWorld(Vec2 layout) const;
    // World coordinates to layout coordinates as a matrix (z kept as is).
    Mat4 WorldToLayoutMatrix() const;

    // The scene's camera: the first enabled Camera on an active node in tree order, in the
    // active scene first and then under the persistent root. Null when there is none.
    // Walks the tree on every call; keep the result for the frame when asking often.
    static Camera* Main(Engine& engine);
};

} // namespace engine
