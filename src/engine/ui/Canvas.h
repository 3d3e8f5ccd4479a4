#pragma once
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/RectLayout.h"

namespace engine {

// The root of an interface tree. Canvases under the active scene and the persistent root
// draw after the world, in ascending `sortingOrder`; equal orders draw in tree order (the
// scene's before the persistent root's). A canvas nested inside another draws on its own,
// in its own sorting order, and its nodes are not part of the outer canvas's drawing;
// canvas groups above it still apply, an outer scroll view's clip does not.
//
// Coordinates: a node's world transform is in layout space (origin at the screen centre,
// y up; 1080 x 1920 on the reference screen, the screen's own shape elsewhere). A
// top-level canvas (one with no canvas above it) fills the screen through `scaler` from
// the moment it wakes: its rectangle is the screen in its own units, whatever its `size`,
// and its children's anchors follow it (RectLayout.h). Leave it at the origin. A nested
// canvas is placed like any other rectangle and its scaler is not used.
// A disabled Canvas component hides everything under it.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    CanvasScaler scaler;

    void Awake() override { node().SetScreenScaler(&scaler); }
    void OnDestroy() override { node().SetScreenScaler(nullptr); }
};

} // namespace engine
