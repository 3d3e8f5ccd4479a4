#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace runway {

// Where a node shows on the screen, in layout units (origin at the screen's centre, y up):
// the bounds of its rectangle (a sprite's drawn rectangle for a world sprite), mapped
// through the scene's camera for nodes outside every canvas.
engine::Rect ScreenRect(engine::Engine& engine, const engine::Node& node);

// The tree under `root`, one line per node, indented two spaces per depth:
//   <path> active=<0|1> [text="<text>"] rect=(x, y, w, h)
// `active` is the node's active state in the hierarchy; paths are what Find and tap take
// (relative to the scene's root). A missing text label prints no text.
std::string DumpNodeTree(engine::Engine& engine, const engine::Node& root);

} // namespace runway
