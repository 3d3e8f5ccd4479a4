#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace game::look_snapshot {

// The label every "Save my look" button carries.
inline constexpr const char* SaveLookLabel = "Save my look";
// A small button (the smallest comfortable tap target is 144 units high).
inline constexpr engine::Vec2 SaveLookButtonSize{330, 144};

// On a "Save my look" button: a tap plays the button sound, then asks for the picture.
class SaveLookButtonScript : public engine::Component {
protected:
    void Awake() override;

private:
    engine::Connection m_click;
};

// Adds the button "SaveLookButton" at `position` under `parent` and returns its node.
engine::Node* AddSaveLookButton(engine::Node& parent, engine::Vec2 position);

} // namespace game::look_snapshot
