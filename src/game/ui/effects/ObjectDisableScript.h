#pragma once
#include "engine/core/Component.h"

namespace game {

// Hides its own node DisableTime seconds after every showing. Hiding the node by other
// means stops the wait, so each showing counts from its own start.
class ObjectDisableScript : public engine::Component {
public:
    // Seconds from showing to hiding.
    float DisableTime = 5;

protected:
    void OnEnable() override;
    // The hiding routine; a derived effect may wait for something else.
    virtual engine::Routine TimeDelay();
};

} // namespace game
