/*
 * Puts a random character icon on the image at every enable, and leaves the image alone while
 * there are no icons.
 */
#include "game/features/vote/VotePanelRandomSelectScript.h"

#include "engine/core/Engine.h"

namespace game {

void VotePanelRandomSelectScript::OnEnable() {
    if (!characterData || !CharacterImage || characterData->CharacterIcon.empty()) return;
    CharacterImage->sprite = characterData->GetRandomCharacterIcon(GetEngine().GetRandom());
}

} // namespace game
