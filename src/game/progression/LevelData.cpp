/*
 * Draws one portrait name at random; an empty list returns an empty string before any index is
 * drawn.
 */
#include "game/progression/LevelData.h"

#include "engine/services/Random.h"

namespace game {

std::string CharacterData::GetRandomCharacterIcon(engine::Random& random) const {
    if (CharacterIcon.empty()) return {};
    return CharacterIcon[size_t(random.Range(0, int(CharacterIcon.size())))];
}

} // namespace game
