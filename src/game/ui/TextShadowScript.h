#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

// Keeps a label's drop shadow (a second label drawn just before it) in step with it:
// every frame, after the updates and tweens, the shadow takes the label's text and type
// settings, and shows nothing while the label is hidden. So labels whose text is set at
// run time keep a matching shadow.
class TextShadowScript : public engine::Component {
public:
    // The label shadowed; not owned (a sibling node).
    engine::Text* source = nullptr;

protected:
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};

} // namespace game
