#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace game::look_snapshot {

// The dress-up preview's "Save my look" button: shown exactly while the preview's confirm
// sheet is the open popup (it pops in with the sheet and goes the moment the player
// confirms, goes back to dressing or anything else opens), hidden otherwise, so it never
// stands over the judging or a dimmed notice.
class PreviewSaveLookScript : public engine::Component {
public:
    engine::Node* SaveLookButton = nullptr;
    static constexpr float PopTime = 0.35f;

    // True while the popup controller's open popup is the confirm sheet and it is not
    // on its way out.
    static bool ConfirmSheetOpen();

protected:
    void Start() override;
    void Update() override;
};

// Adds, under `area` (a full-screen node of the dress-up area's canvas), the canvas
// "SaveLookCanvas" above the popup layers 3 and 4 (the preview's sheet is a popup of layer
// 4 whose clear background takes every tap) and under the header's, holding the
// button at `position`, kept to the bottom edge. Returns the button's node.
engine::Node* AddPreviewSaveLook(engine::Node& area, engine::Vec2 position);

} // namespace game::look_snapshot
