/*
 * Moves progress by one step at most: with 5 saved, a win at 7 gives 6.
 */
#include "game/progression/ProgressionRules.h"

namespace game::progression_rules {

int32_t SavedLevelAfterWin(int32_t matchLevel, int32_t savedLevel) {
    return matchLevel >= savedLevel ? savedLevel + 1 : savedLevel;
}

} // namespace game::progression_rules
