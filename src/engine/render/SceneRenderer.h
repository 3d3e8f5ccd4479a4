#pragma once
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <functional>
#include <string>

namespace engine {

class Engine;

// The natural size of a sprite in layout units, {0, 0} when unknown. Backends that load
// art answer it; preserve-aspect and sliced images without their own spriteSize use it.
using SpriteSizeLookup = std::function<Vec2(const std::string& sprite)>;

// Turns the current frame into a draw list: the world pass (sprites, particles through
// the camera) first, then every canvas in sorting order (see Canvas and CanvasWalker).
// Per canvas node, in tree order: its images (Geometry), its text labels (Text), its
// canvas drawables; a scroll viewport or RectMask wraps its children in PushClip/PopClip.
// Colours carry the canvas groups' alpha; an element whose alpha comes to 0, an image
// filled to 0, an empty label and anything wholly outside its clip are left out.
// `source` of every command is the node's path.
class SceneRenderer {
public:
    explicit SceneRenderer(Engine& engine) : m_engine(engine) {}
    void SetSpriteSizeLookup(SpriteSizeLookup lookup) { m_spriteSize = std::move(lookup); }

    // Clears `out` and fills it. Call between Engine::BeginFrame and EndFrame.
    void Build(DrawList& out);
    // Only the canvases, appended to `out`.
    void AppendCanvases(DrawList& out);

private:
    Engine& m_engine;
    SpriteSizeLookup m_spriteSize;
};

// SceneRenderer(engine).Build(out), without a sprite size lookup.
void BuildDrawList(Engine& engine, DrawList& out);

} // namespace engine
