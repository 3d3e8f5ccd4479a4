#include "game/progression/MapLabelFollowScript.h"

#include "engine/core/Engine.h"

namespace game {

void MapLabelFollowScript::Place() {
    if (!Cam) return;
    constexpr float halfW = engine::Engine::LayoutWidth / 2, halfH = engine::Engine::LayoutHeight / 2;
    auto fits = [](engine::Vec2 p, engine::Vec2 half) {
        return p.x - half.x >= -halfW && p.x + half.x <= halfW && p.y - half.y >= -halfH && p.y + half.y <= halfH;
    };
    for (const Follow& f : labels) {
        if (!f.marker || !f.label) continue;
        const engine::Vec2 at = Cam->WorldToLayout(f.marker->WorldPosition());
        const engine::Vec2 half = f.label->size * 0.5f;
        // On its own side when it fits there, else mirrored to the marker's other side.
        engine::Vec2 p = at + f.offset;
        if (!fits(p, half)) p = at + engine::Vec2{-f.offset.x, f.offset.y};
        const bool inView = fits(p, half);
        f.label->SetActive(inView);
        if (inView) f.label->SetLocalPosition({p.x, p.y, 0});
    }
}

} // namespace game
