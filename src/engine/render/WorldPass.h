#pragma once
#include "engine/render/DrawList.h"

namespace engine {

class Engine;

// Appends the world's drawing to `out`: every enabled SpriteRenderer on an active node,
// and every enabled ParticleSystem on an active node that is not under a Canvas, through
// the scene's camera (Camera::Main), in ascending sorting order, equal orders in tree
// order (the active scene's before the persistent root's). Sets `out.clearColor` to the
// camera's background colour. Without a camera it appends nothing and leaves the clear
// colour alone. The scene renderer calls it before drawing the canvases.
void AppendWorldPass(Engine& engine, DrawList& out);

} // namespace engine
