#pragma once
#include "engine/render/DrawList.h"

#include <optional>

namespace platform {

// True when two draw lists make the same pixels: the same commands with the same
// geometry, colours, texts and clips (the `source` names, kept for tests, are ignored).
// The window skips drawing and presenting a frame whose list is the same as the one on
// screen.
bool SameDrawing(const engine::DrawList& a, const engine::DrawList& b);

// Where `after` draws differently from `before`, in layout space: the bounds, old and new,
// of every geometry command that changed in place. Nullopt when the frame has to be drawn
// whole: the clear colour, a clip or a text changed (text may overflow its box), or
// commands came or went. An empty rectangle when nothing changed.
std::optional<engine::Rect> ChangedArea(const engine::DrawList& before, const engine::DrawList& after);

} // namespace platform
