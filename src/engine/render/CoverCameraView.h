#pragma once
#include "engine/core/Component.h"

namespace engine {

// Keeps a world backdrop covering the main camera's view on screens of any shape. Every
// LateUpdate (after anything moved the camera, before the frame is drawn) it sets its
// node's local scale to the smallest uniform scale, never below 1, at which the node's
// SpriteRenderer covers the camera's ViewRect. The sprite's pivot stays where it is, so
// put the pivot on what must not move (a stage's floor line). Rotation is not supported;
// the node's scale is this component's to set.
class CoverCameraView : public Component {
public:
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }

    // The scale at which a rectangle `rect` (local, unscaled) around `origin` covers `view`.
    static float CoverScale(const Rect& rect, Vec2 origin, const Rect& view);

private:
    void Fit();
};

} // namespace engine
