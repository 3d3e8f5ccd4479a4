#pragma once
#include "engine/render/DrawList.h"

namespace platform {

// True when two draw lists make the same pixels: the same commands with the same
// geometry, colours, texts and clips (the `source` names, kept for tests, are ignored).
// The window skips drawing and presenting a frame whose list is the same as the one on
// screen.
bool SameDrawing(const engine::DrawList& a, const engine::DrawList& b);

} // namespace platform
