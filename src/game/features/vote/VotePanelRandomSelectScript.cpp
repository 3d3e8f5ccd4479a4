#include "game/features/vote/VotePanelRandomSelectScript.h"

#include "game/features/FeaturePendingSlots.h"

namespace game {

void VotePanelRandomSelectScript::OnEnable() {
    const std::string picture = feature_slots::GetRandomCharacterIcon();
    if (CharacterImage && !picture.empty()) CharacterImage->sprite = picture;
}

} // namespace game
