#pragma once
#include "engine/core/Component.h"

namespace game {

// Shows the banner once the main menu has started (when there is an ad manager). The
// banner then stays for the rest of the run, through the gameplay scene too.
class BannerShowScript : public engine::Component {
protected:
    void Start() override;
};

} // namespace game
