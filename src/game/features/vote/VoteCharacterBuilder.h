#pragma once
#include "engine/core/Node.h"

namespace game::features {

// "VoteCharacterCanvas": the vote screen's character on its stage, drawn just above the
// vote popup's layer (it comes after the popup canvas in the scene). Call after the popup
// frame is built.
void BuildVoteCharacter(engine::Node& root);

} // namespace game::features
