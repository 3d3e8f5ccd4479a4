#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// Keeps a world-space label of the stage (a score badge, the rival's count-down) clear of
// the top of the screen: where the screen's top inset (a notch, a banner's strip) and the
// header would cover it, it is lowered just enough to show below them, every frame, and
// goes back to its own place when there is room again.
class TopClearanceScript : public engine::Component {
public:
    // Layout units under the top inset that stay covered (the header's height).
    float clearance = 0;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Vec3 m_home{};
};

} // namespace game
