/*
 * Applies one wardrobe item to the part's image node: picture, size, mirroring, position and
 * rotation, with the node switched off when the picture name is empty.
 */
#include "game/features/vote/VoteBodyPartScript.h"

#include <cmath>

namespace game {

void VoteBodyPartScript::SetData(const std::string& partsprite, engine::Vec3 Partscale, engine::Vec3 partposition,
                                 engine::Vec3 partrotation) {
    if (!PartImage) return;
    engine::Node& part = *PartImage->GetNode();
    PartImage->sprite = partsprite;
    part.SetActive(!partsprite.empty());
    // The rectangle takes the size; the scale keeps only a mirroring.
    part.size = {std::fabs(Partscale.x), std::fabs(Partscale.y)};
    // A scale of (-200, 300) gives a 200 by 300 rectangle with local scale (-1, 1): same size,
    // flipped left to right.
    part.SetLocalScale({Partscale.x < 0 ? -1.f : 1.f, Partscale.y < 0 ? -1.f : 1.f, 1});
    part.SetLocalPosition(partposition);
    part.SetLocalEulerAngles(partrotation);
}

} // namespace game
