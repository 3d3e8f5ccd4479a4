#pragma once
#include <cstdint>
#include <string>

namespace game {

// One vote option: its icon and the range its made-up count is drawn from, [min, max).
struct VoteData {
    std::string VoteIcon;
    int32_t MinVoteValue = 0;
    int32_t MaxVoteValue = 1;
};

} // namespace game
