#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class Node;
class ScrollView;
} // namespace engine

// Where a person could touch a node: on the screen, and inside every scroll viewport and
// mask above it. Scripts and tests tap through this, so a tap on an item scrolled out of
// view fails with the reason instead of landing on nothing.
namespace runway::tap_reach {

// The centre of the node's rectangle, in layout space.
engine::Vec2 CentreOf(const engine::Node& node);

// "" when `point` can be touched on `node`, else why not ("... outside the visible area").
std::string WhyUnreachable(engine::Engine& engine, const engine::Node& node, engine::Vec2 point);

// The nearest scroll view above `node` whose content holds it, or null.
engine::ScrollView* EnclosingScrollView(const engine::Node& node);

// Scrolls every enclosing scroll view so the node's centre comes as near the middle of
// its viewport as the content allows, as a person would drag it there. True when any
// view moved.
bool ScrollIntoView(engine::Node& node);

} // namespace runway::tap_reach
