#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <string>

namespace game {

// The world map's camera: the player drags to pan, and the view never shows past the
// map's edges; a tap (press and release within DragThreshold) on the current level's
// marker opens its start popup. On request it glides by itself to a marker (1 s,
// in-out-quad) and then opens that level's start popup; touches are ignored while it
// glides. A touch that begins on an interface element neither pans nor taps.
//
// Units: positions in world units, pointer positions in layout units (1080 x 1920).
class Camera2DController : public engine::Component {
public:
    // --- scene fields ---
    // The markers' layer, as a one-layer mask.
    uint32_t LevelLayerMask = 0;
    engine::Camera* Cam = nullptr;
    // The map picture whose drawn bounds bound the camera.
    engine::SpriteRenderer* MapRenderer = nullptr;

    // --- state ---
    // The map's edges, computed on wake from the map's position and drawn size.
    float MapMinX = 0, MapMaxX = 0, MapMinY = 0, MapMaxY = 0;
    // True while the camera glides by itself.
    bool AutoCameraMoveCheck = false;
    // True when the current touch began on the interface, and after every release.
    bool UIClickCheck = false;
    // The world point under the pointer when the touch began.
    engine::Vec3 dragOrigin{};
    // Where the touch began (layout units).
    engine::Vec3 ClickPosition{};

    // Below this distance from where it began (layout units, 10 px of a 1080-wide
    // phone) a touch neither pans nor stops being a tap.
    static constexpr float DragThreshold = 10;
    // A glide request this close (world units) opens the popup without moving.
    static constexpr float GlideSkipDistance = 0.1f;
    static constexpr float GlideTime = 1;

    // Glides to `levelpos` and then opens the start popup of `level`; at once when the
    // camera is already there. A request during a glide replaces it (the play control
    // pressed while the menu glides), so one popup opens, not one per request. Answers
    // LevelManagerScript::CameraMoveOnLevelMap.
    void CameraMoveOnLevel(int32_t level, std::string cityname, engine::Node* levelpos);
    // `position` moved inside the bounds: the view (half-height the camera's size,
    // half-width that times its aspect) stays on the map; a map narrower or lower than
    // the view gives the lower bound. Depth is kept.
    engine::Vec3 ClampPosition(engine::Vec3 position) const;
    // Recomputes the map's edges (on wake; again if the map moves or is resized).
    void ComputeMapEdges();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Vec3 PointerWorld() const;
    void DragStep();
    void TapTest();

    engine::Connection m_cameraMove;
    engine::Tween m_glide;
};

} // namespace game
