#pragma once
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "platform/sdl2/ScreenMapping.h"

#include <cstdint>

namespace platform {

class SdlSpriteCache;

// Makes the art of a scene being loaded behind the loading screen: when the scene is
// built, the draw list of its first frame (before its components run, at its starting
// camera position) names every sprite and the size it is drawn at; those on the screen
// are prefetched (read from the disk cache or rasterised on the sprite cache's worker)
// and their textures made a few at a time in the frames that follow, each frame
// spending at most `uploadBudgetSeconds` on it, so no frame of the switch stalls. The
// scene activates once all are made. Art off the screen (the rest of a map) is left to
// be made when it is first drawn. On a scene change the sprite cache drops what the new
// scene does not draw.
//
// Interface art under hidden nodes (the loading screen, panels shown later) is made for
// the disk cache too, at its own size on this screen (the size most of the game's
// interface art is drawn at), without keeping its textures: showing it later reads a
// raster instead of rasterising one while a frame waits, and memory stays the scene's.
//
// What the new scene's components add when they wake and start (the dressed character,
// the lists they fill) is not in the built tree: the runner then holds the new scene's
// first frame (ArtReady) until that art is made too, the loading screen staying on the
// screen meanwhile.
//
// With `blocking` (screenshot runs, whose frames are simulated) the art is all made in
// the frame after the build, so the scene activates when it would without a preparer.
class SdlScenePreparer final : public engine::IScenePreparer {
public:
    SdlScenePreparer(engine::Engine& engine, SdlSpriteCache& sprites) : m_engine(engine), m_sprites(sprites) {}

    bool blocking = false;
    double uploadBudgetSeconds = 0.006;

    void BeginPreparing(engine::Engine& engine) override;
    bool Prepared() override;
    void SceneActivated() override;

    // Called with each frame's draw list before it is drawn: true while the frame must not
    // be shown, the first frame of a new scene whose art (on the screen mapped by `map`)
    // is still being made. Gives up after `maxHoldSeconds` (a very slow disk): the rest is
    // then made while drawing.
    bool HoldFrame(const engine::DrawList& list, const ScreenMapping& map);
    // The frame held last: the runner keeps the scene's clock still meanwhile.
    bool Holding() const { return m_holding; }
    double maxHoldSeconds = 2;

    // Sprites (a sprite and a size each) the last preparation asked for.
    int LastAsked() const { return m_lastAsked; }

private:
    // Prefetches every sprite of `list` that shows on the screen; how many.
    int PrefetchOnScreen(const engine::DrawList& list, const ScreenMapping& map);
    // Warms the disk cache with the images under hidden nodes of `node`'s tree.
    int PrefetchHidden(const engine::Node& node, float scale, bool hidden);
    ScreenMapping Mapping() const;
    bool Pump();

    engine::Engine& m_engine;
    SdlSpriteCache& m_sprites;
    int m_lastAsked = 0;
    bool m_sceneChanged = false;
    bool m_holding = false;
    uint64_t m_holdStart = 0; // performance counter
};

} // namespace platform
