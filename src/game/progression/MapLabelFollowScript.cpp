#include "game/progression/MapLabelFollowScript.h"


namespace game {

void MapLabelFollowScript::Place() {
    if (!Cam) return;
    // What the camera shows, in layout units: the screen, whatever its shape.
    const engine::Rect view = Cam->ViewRect();
    const engine::Vec2 lo = Cam->WorldToLayout({view.x, view.y, 0});
    const engine::Vec2 hi = Cam->WorldToLayout({view.xMax(), view.yMax(), 0});
    auto fits = [lo, hi](engine::Vec2 p, engine::Vec2 half) {
        return p.x - half.x >= lo.x && p.x + half.x <= hi.x && p.y - half.y >= lo.y && p.y + half.y <= hi.y;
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
