#pragma once
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "platform/headless/DrawListQuery.h"

namespace engine {

class Engine;

// The backend with no window: runs frames on simulated time and records what each frame
// would draw, keeping the last draw list for tests and tools. Pointer input is fed to
// the engine's Input directly (FeedDown / FeedUp / FeedMove).
class HeadlessBackend {
public:
    explicit HeadlessBackend(Engine& engine) : m_engine(engine), m_renderer(engine) {}

    // One frame of `dt` simulated seconds: the engine's steps, then the draw list, then
    // the end of the frame (so the list shows the frame as the player would see it).
    void Frame(float dt = 1.0f / 60.0f);
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i)
            Frame(dt);
    }

    // A tap at a layout point: a press frame and a release frame.
    void Tap(Vec2 point, float dt = 1.0f / 60.0f);
    // A drag from `from` to `to` over `frames` held frames (the press frame first, then
    // even steps, then the release frame at `to`).
    void Drag(Vec2 from, Vec2 to, int frames, float dt = 1.0f / 60.0f);

    // The list of the last frame.
    const DrawList& LastDrawList() const { return m_last; }
    DrawListQuery Drawn() const { return DrawListQuery(m_last); }
    long FramesDrawn() const { return m_framesDrawn; }

    SceneRenderer& Renderer() { return m_renderer; }

private:
    Engine& m_engine;
    SceneRenderer m_renderer;
    DrawList m_last;
    long m_framesDrawn = 0;
};

} // namespace engine
