/*
 * Asks the sprite cache for a scene's art before the scene shows, then keeps its first frame back
 * until that art is ready. BeginPreparing builds the dormant scene's draw list and turns it into
 * requests; Prepared is then polled, and each poll uploads a few finished textures. SceneActivated
 * marks the switch, and the next HoldFrame call starts the hold and asks again from the real
 * frame's list. The sprite cache carries the requests from step to step, so BeginSceneArt has to
 * come before them and SceneChanged after.
 */
#include "platform/sdl2/SdlScenePreparer.h"

#include "engine/core/Engine.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/sdl2/ScreenMapping.h"
#include "platform/sdl2/SdlSpriteCache.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// A canvas places its tree on the screen once it wakes; a dormant scene's canvases are
// placed for the length of the preparation only, as waking will place them.
void PlaceCanvases(engine::Node& node, bool place) {
    if (auto* canvas = node.GetComponent<engine::Canvas>()) node.SetScreenScaler(place ? &canvas->scaler : nullptr);
    for (const auto& child : node.Children())
        PlaceCanvases(*child, place);
}

} // namespace

void SdlScenePreparer::BeginPreparing(engine::Engine& engine) {
    engine::Scene* built = engine.Scenes().ActiveScene();
    if (!built) return;
    engine::SceneRenderer scene(engine);
    scene.SetSpriteSizeLookup([this](const std::string& s) { return m_sprites.NaturalSize(s); });
    engine::DrawList list;
    // Comes before the first Prefetch: only requests made while the cache is collecting are
    // recorded, and SceneChanged protects just those from the release.
    m_sprites.BeginSceneArt();
    PlaceCanvases(built->Root(), true);
    scene.Build(list);
    PlaceCanvases(built->Root(), false);

    const ScreenMapping map = Mapping();
    m_lastAsked = PrefetchOnScreen(list, map) + PrefetchHidden(built->Root(), map.scale, false);
}

ScreenMapping SdlScenePreparer::Mapping() const {
    const engine::Vec2 pixels = m_engine.Screen().pixels;
    // At least one pixel a side, so an output of 0 x 0 is mapped as 1 x 1.
    return ComputeScreenMapping(std::max(1, int(std::lround(pixels.x))), std::max(1, int(std::lround(pixels.y))));
}

// Once a node is inactive its whole subtree counts as hidden, even children that are active
// themselves.
int SdlScenePreparer::PrefetchHidden(const engine::Node& node, float scale, bool hidden) {
    hidden = hidden || !node.ActiveSelf();
    int asked = 0;
    if (hidden)
        for (const auto& c : node.Components()) {
            const auto* image = dynamic_cast<const engine::Image*>(c.get());
            if (!image || image->sprite.empty()) continue;
            const engine::Vec2 own = image->spriteSize.x > 0 && image->spriteSize.y > 0
                                         ? image->spriteSize
                                         : m_sprites.NaturalSize(image->sprite);
            // NaturalSize gives 0 x 0 for art that failed to load; there is no size to warm.
            if (own.x <= 0 || own.y <= 0) continue;
            m_sprites.Warm(image->sprite, own * scale);
            ++asked;
        }
    for (const auto& child : node.Children())
        asked += PrefetchHidden(*child, scale, hidden);
    return asked;
}

int SdlScenePreparer::PrefetchOnScreen(const engine::DrawList& list, const ScreenMapping& map) {
    // The screen in layout space (centred on the origin).
    const engine::Rect screen{-map.layoutSize.x / 2, -map.layoutSize.y / 2, map.layoutSize.x, map.layoutSize.y};
    int asked = 0;
    for (const engine::DrawCommand& cmd : list.commands) {
        if (cmd.kind != engine::DrawCommand::Kind::Geometry || cmd.sprite.empty()) continue;
        const engine::Rect b = cmd.Bounds();
        if (!b.Overlaps(screen)) continue;
        // The size the renderer asks the sprite cache for.
        engine::Vec2 shown = cmd.pixelSize;
        // Without a pixel size the bounds serve: 100 x 50 at scale 1.5 asks for 150 x 75.
        if (shown.x <= 0 || shown.y <= 0) shown = {b.w, b.h};
        m_sprites.Prefetch(cmd.sprite, shown * map.scale);
        ++asked;
    }
    return asked;
}

bool SdlScenePreparer::Pump() {
    if (blocking) {
        m_sprites.FinishPrefetches();
        return true;
    }
    m_sprites.PumpPrefetched(uploadBudgetSeconds);
    return m_sprites.PrefetchesPending() == 0;
}

bool SdlScenePreparer::Prepared() {
    return Pump();
}

bool SdlScenePreparer::HoldFrame(const engine::DrawList& list, const ScreenMapping& map) {
    // The exchange clears the flag, so one scene change starts one hold and one timer.
    if (std::exchange(m_sceneChanged, false)) {
        m_holding = true;
        m_holdStart = SDL_GetPerformanceCounter();
    }
    if (!m_holding) return false;
    // Repeated in each held frame as the list may change; a size already made or on the worker is
    // not submitted twice.
    PrefetchOnScreen(list, map);
    const double held = double(SDL_GetPerformanceCounter() - m_holdStart) / double(SDL_GetPerformanceFrequency());
    // Pump runs first, so textures are uploaded even in the frame that reaches the time limit.
    // When blocking it returns true and nothing is held.
    m_holding = !Pump() && held < maxHoldSeconds;
    return m_holding;
}

void SdlScenePreparer::SceneActivated() {
    m_sceneChanged = true;
    m_sprites.SceneChanged();
    // A scene loaded at once was not prepared: its hidden art is asked for now (nothing
    // new for one that was).
    if (engine::Scene* scene = m_engine.Scenes().ActiveScene()) PrefetchHidden(scene->Root(), Mapping().scale, false);
}

} // namespace platform
