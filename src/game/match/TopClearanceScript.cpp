/*
 * Lowers a label each frame by the amount its top edge passes the allowed height on screen.
 */
#include "game/match/TopClearanceScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/RectLayout.h"
#include "engine/render/Camera.h"

namespace game {

void TopClearanceScript::Start() { m_home = GetNode()->LocalPosition(); }

void TopClearanceScript::LateUpdate() {
    engine::Node& node = *GetNode();
    // Measuring from home each time keeps the shifts from adding up and lets the label return.
    node.SetLocalPosition(m_home);
    engine::Camera* camera = engine::Camera::Main(GetEngine());
    if (!camera) return;
    const engine::ScreenMetrics& screen = GetEngine().Screen();
    const float screenTop = engine::ScaleCanvas({}, screen.pixels).size.y / 2;
    const float limit = screenTop - std::max(screen.safeTop, 0.f) - clearance;
    const engine::Vec3 topPoint = node.WorldMatrix().TransformPoint({0, node.size.y / 2, 0});
    // With a limit of 700 and the top at 730, the centre drops by 30 layout units.
    const float excess = camera->WorldToLayout(topPoint).y - limit;
    if (excess <= 0) return;
    const engine::Vec3 world = node.WorldPosition();
    engine::Vec2 centre = camera->WorldToLayout(world);
    centre.y -= excess;
    engine::Vec3 lowered = camera->LayoutToWorld(centre);
    // Keeps the label's own depth after the conversion.
    lowered.z = world.z;
    node.SetWorldPosition(lowered);
}

} // namespace game
