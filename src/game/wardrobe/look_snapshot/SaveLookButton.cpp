/*
 * Builds the save button and joins its click to the SaveLook slot, so the button needs no pointer
 * to the script that draws the picture.
 */
#include "game/wardrobe/look_snapshot/SaveLookButton.h"

#include "engine/ui/Button.h"
#include "game/ui/SoundSlots.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"
#include "game/wardrobe/look_snapshot/LookSnapshotSlots.h"

namespace game::look_snapshot {

namespace {
constexpr float LabelSize = 38;
} // namespace

void SaveLookButtonScript::Awake() {
    // The listener captures nothing and lasts as long as m_click holds it.
    if (auto* button = node().GetComponent<engine::Button>()) m_click = button->AddListener([] {
        slots::PlayButtonSound();
        SaveLook();
    });
}

engine::Node* AddSaveLookButton(engine::Node& parent, engine::Vec2 position) {
    engine::Button* button = widgets::AddTextButton(parent, "SaveLookButton", art::ButtonPurple, position,
                                                    SaveLookButtonSize, SaveLookLabel, LabelSize);
    engine::Node* node = button->GetNode();
    // Added to the button's own node, because Awake looks for the Button there.
    node->AddComponent<SaveLookButtonScript>();
    return node;
}

} // namespace game::look_snapshot
