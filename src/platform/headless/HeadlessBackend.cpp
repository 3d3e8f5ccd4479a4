/*
 * Runs the engine frame by frame without a window; Tap and Drag follow each pointer event with a
 * frame of its own.
 */
#include "platform/headless/HeadlessBackend.h"

#include "engine/core/Engine.h"

namespace engine {

void HeadlessBackend::Frame(float dt) {
    m_engine.BeginFrame(dt);
    m_renderer.Build(m_last);
    ++m_framesDrawn;
    m_engine.EndFrame();
}

void HeadlessBackend::Tap(Vec2 point, float dt) {
    m_engine.GetInput().FeedDown(point);
    Frame(dt);
    m_engine.GetInput().FeedUp(point);
    Frame(dt);
}

void HeadlessBackend::Drag(Vec2 from, Vec2 to, int frames, float dt) {
    Input& input = m_engine.GetInput();
    input.FeedDown(from);
    Frame(dt);
    for (int i = 1; i <= frames; ++i) {
        // With 4 frames the moves land at 1/4, 2/4, 3/4 and 4/4, so the pointer is at `to` before
        // the release.
        input.FeedMove(from + (to - from) * (float(i) / float(frames)));
        Frame(dt);
    }
    input.FeedUp(to);
    Frame(dt);
}

} // namespace engine
