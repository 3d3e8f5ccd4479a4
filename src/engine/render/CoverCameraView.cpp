/*
 * Scales a sprite's node uniformly until its rectangle, placed at the node's position, reaches the
 * sides of the main camera's view.
 */
#include "engine/render/CoverCameraView.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace engine {

float CoverCameraView::CoverScale(const Rect& rect, Vec2 origin, const Rect& view) {
    float scale = 1;
    // Each side of the rectangle must reach the view's side beyond it.
    auto need = [&scale](float wanted, float have) {
        // Scaling cannot push out a side that lies on or behind the origin, so it is skipped.
        // Wanting 6 while having 4 raises the scale to 1.5.
        if (have > 1e-6f) scale = std::max(scale, wanted / have);
    };
    need(view.xMax() - origin.x, rect.xMax());
    need(origin.x - view.x, -rect.x);
    need(view.yMax() - origin.y, rect.yMax());
    need(origin.y - view.y, -rect.y);
    return scale;
}

void CoverCameraView::Fit() {
    const auto* sprite = node().GetComponent<SpriteRenderer>();
    const Camera* camera = Camera::Main(GetEngine());
    if (!sprite || !camera) return;
    const float s = CoverScale(sprite->LocalRect(), node().WorldPosition().xy(), camera->ViewRect());
    node().SetLocalScale({s, s, 1});
}

} // namespace engine
