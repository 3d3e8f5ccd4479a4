#pragma once
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

// An orthographic camera looking down -z at the world's xy plane. It maps world units to
// layout space (DrawList.h: origin at the screen centre, y up) at a fixed scale:
// `orthographicSize` * 2 world units span the reference screen's 1920 layout units. On a
// screen of another shape the view follows layout space (RectLayout.h): taller screens
// show more of the world above and below, wider ones more at the sides; the scale stays.
// The view is centred on the camera node's world position. The node's rotation and scale are
// ignored, and so is depth: every sprite lies on the plane whatever its z.
//
// The scene draws through the first enabled camera on an active node (Main()); a scene
// without one draws no world sprites or world particles (canvases still draw).
class Camera : public Component {
public:
    // Half the view height in world units on the reference screen. Default 5. Values at
    // or below 0 act as a tiny positive size rather than dividing by zero.
    float orthographicSize = 5;
    // The colour the frame is cleared to when this camera draws the world.
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};

    // Width over height of the view: layout space's on the current screen (1080 / 1920 on
    // the reference screen).
    float Aspect() const;
    // Half the view's width and height in world units on the current screen.
    float HalfWidth() const;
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

private:
    // Layout space's size on the engine's screen (the reference screen while dormant).
    Vec2 LayoutViewSize() const;
};

} // namespace engine
