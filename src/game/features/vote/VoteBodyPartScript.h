#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

#include <string>

namespace game {

// One body or face part of the vote screen's character. The vote screen is a popup, drawn
// above the world, so its character is made of interface images: the same pictures and
// placements as the rig's parts (rig units: one unit is one px of the art, a part's scale
// is its drawn size), on an image whose rectangle is that size.
class VoteBodyPartScript : public engine::Component {
public:
    engine::Image* PartImage = nullptr;

    // Puts the item on: "" empties the part.
    void SetData(const std::string& partsprite, engine::Vec3 Partscale, engine::Vec3 partposition,
                 engine::Vec3 partrotation);
};

} // namespace game
