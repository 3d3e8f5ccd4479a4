#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Node.h"

#include <memory>

namespace game::features {

// "Popups/VotePopup": the opening page and the voting page with its bars and options.
std::unique_ptr<engine::Node> BuildVotePopup(engine::Engine& engine);

// Where the vote screen's character stands (layout units), so the popup leaves it room.
inline constexpr engine::Vec2 VoteStagePosition{0, -40};
inline constexpr engine::Vec2 VoteStageSize{480, 853};

} // namespace game::features
