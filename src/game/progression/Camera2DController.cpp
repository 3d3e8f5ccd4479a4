/*
 * Moves the world map's camera by drag or by a requested glide, and turns taps into marker
 * actions. Update sorts each touch: a press records where it began, a held touch goes to DragStep
 * and a release to TapTest. AutoCameraMoveCheck shuts this path off during a glide, and
 * UIClickCheck does so for touches the map must ignore.
 */
#include "game/progression/Camera2DController.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TweenManager.h"
#include "game/progression/LevelManagerScript.h"
#include "game/progression/LevelMapScript.h"
#include "game/ui/effects/UIDetectScript.h"

#include <algorithm>

namespace game {

void Camera2DController::Awake() {
    ComputeMapEdges();
}

void Camera2DController::OnEnable() {
    m_cameraMove = LevelManagerScript::CameraMoveOnLevelMap.Connect(
        [this](int32_t level, std::string cityname, engine::Node* levelpos) {
            CameraMoveOnLevel(level, std::move(cityname), levelpos);
        });
}

void Camera2DController::OnDisable() {
    m_cameraMove.Release();
}

void Camera2DController::ComputeMapEdges() {
    if (!MapRenderer) return;
    // The map's position, not the centre of its bounds, is the reference.
    const engine::Vec3 p = MapRenderer->GetNode()->WorldPosition();
    const engine::Rect bounds = MapRenderer->WorldBounds();
    // A map at x 2 that is 20 wide spans -8 to 12.
    MapMinX = p.x - bounds.w / 2;
    MapMaxX = p.x + bounds.w / 2;
    MapMinY = p.y - bounds.h / 2;
    MapMaxY = p.y + bounds.h / 2;
}

engine::Vec3 Camera2DController::ClampPosition(engine::Vec3 position) const {
    const float h = Cam->HalfHeight();
    const float w = Cam->HalfWidth();
    // std::clamp needs lo <= hi; a map smaller than the view takes the lower bound.
    auto clamp = [](float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); };
    // With edges at -10 and 10 and a half-width of 3, x 9 becomes 7. With edges at -2 and 2 the
    // bounds cross (1 and -1), and the result is 1.
    position.x = clamp(position.x, MapMinX + w, MapMaxX - w);
    position.y = clamp(position.y, MapMinY + h, MapMaxY - h);
    return position;
}

engine::Vec3 Camera2DController::PointerWorld() const {
    return Cam->LayoutToWorld(GetEngine().GetInput().PointerPosition());
}

void Camera2DController::Update() {
    if (AutoCameraMoveCheck || !Cam) return;
    const engine::Input& input = GetEngine().GetInput();
    if (input.PointerPressedThisFrame()) {
        // Decided once, at the press, so a touch that slides off an interface element stays
        // ignored until its release.
        UIClickCheck = UIDetectScript::IsPointerOverUIObject(GetEngine());
        const engine::Vec2 p = input.PointerPosition();
        ClickPosition = {p.x, p.y, 0};
    }
    if (input.PointerReleasedThisFrame()) {
        // A press and release within one frame still count as a tap, because the press block above
        // has already run.
        if (!UIClickCheck) TapTest();
        UIClickCheck = true;
    } else if (!UIClickCheck) {
        DragStep();
    }
}

void Camera2DController::DragStep() {
    const engine::Input& input = GetEngine().GetInput();
    if (input.PointerPressedThisFrame()) dragOrigin = PointerWorld();
    if (!input.PointerHeld()) return;
    const engine::Vec2 p = input.PointerPosition();
    if ((p - ClickPosition.xy()).Length() < DragThreshold) return;
    engine::Node& node = *Cam->GetNode();
    // Puts the grabbed world point back under the pointer: grabbed at x 5, pointer now over 3, the
    // camera moves by 2. The pointer then reads 5 again, so dragOrigin needs no update while
    // dragging.
    const engine::Vec3 moved = node.WorldPosition() + (dragOrigin - PointerWorld());
    node.SetWorldPosition(ClampPosition(moved));
}

void Camera2DController::TapTest() {
    const engine::Vec2 p = GetEngine().GetInput().PointerPosition();
    if ((p - ClickPosition.xy()).Length() >= DragThreshold) return;
    // The zero direction makes this a test of the single point under the pointer.
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(GetEngine(), PointerWorld().xy(), {0, 0}, engine::Physics2D::Infinity);
    // Compared for equality, so LevelLayerMask must hold exactly one layer.
    if (!hit || hit.collider->LayerMask() != LevelLayerMask) return;
    if (auto* marker = hit.collider->GetNode()->GetComponent<LevelMapScript>()) marker->PerformAction();
}

void Camera2DController::CameraMoveOnLevel(int32_t level, std::string cityname, engine::Node* levelpos) {
    if (!levelpos || !Cam) return;
    // The glide under way ends without its popup; this request's glide takes over.
    if (m_glide.IsActive()) m_glide.Kill();
    // A killed glide never reaches the callback that clears this flag; without the reset, the
    // early return below would leave Update ignoring touches.
    AutoCameraMoveCheck = false;
    engine::Node& node = *Cam->GetNode();
    if ((node.WorldPosition() - levelpos->WorldPosition()).Length() <= GlideSkipDistance) {
        LevelManagerScript::GameStartPanelOpen(level, cityname);
        return;
    }
    AutoCameraMoveCheck = true;
    // The camera or the marker may be destroyed before the glide ends, so the callback asks these
    // references for each and checks for null.
    engine::Ref<Camera2DController> self(this);
    engine::Ref<engine::Node> target(levelpos);
    m_glide = GetEngine()
        .Tweens()
        .Move(node, levelpos->WorldPosition(), GlideTime)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([self, target, level, cityname] {
            Camera2DController* camera = self.Get();
            if (!camera) return;
            // The tween was given the marker's position at the start; this lands on where the
            // marker is now.
            if (engine::Node* marker = target.Get()) camera->Cam->GetNode()->SetWorldPosition(marker->WorldPosition());
            camera->AutoCameraMoveCheck = false;
            // A touch held through the glide was ignored; it stays ignored until released,
            // rather than panning from where it began before the glide.
            camera->UIClickCheck = true;
            LevelManagerScript::GameStartPanelOpen(level, cityname);
        });
}

} // namespace game
