#pragma once
#include <cstdint>

// Level progression's rule as a plain function, shared by the level manager and the
// balance simulator.
namespace game::progression_rules {

// The saved level after a win at `matchLevel`: one more when the match was at the saved
// level or beyond; winning an earlier level changes nothing.
int32_t SavedLevelAfterWin(int32_t matchLevel, int32_t savedLevel);

} // namespace game::progression_rules
