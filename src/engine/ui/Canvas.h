#pragma once
#include "engine/core/Component.h"

namespace engine {

// The root of an interface tree. Canvases under the active scene and the persistent root
// draw after the world, in ascending `sortingOrder`; equal orders draw in tree order (the
// scene's before the persistent root's). A canvas nested inside another draws on its own,
// in its own sorting order, and its nodes are not part of the outer canvas's drawing;
// canvas groups above it still apply, an outer scroll view's clip does not.
//
// Coordinates: a node's world transform is in layout space (1080 x 1920, origin at the
// screen centre, y up). Leave a top-level canvas at the origin with size 1080 x 1920.
// A disabled Canvas component hides everything under it.
class Canvas : public Component {
public:
    int sortingOrder = 0;
};

} // namespace engine
