#pragma once
#include "engine/core/Node.h"

namespace game {

class OtherCharacterRandomClothSelectScript;

// Builds the versus rival under the scene's root, standing at the stage's rival place:
//   Rival                              OtherCharacterRandomClothSelectScript (stays active)
//   Rival/OtherCharacter               hidden until the reveal
//   Rival/OtherCharacter/BlackBody     the dark silhouette of the count-down
//   Rival/OtherCharacter/MainCharacter the dressed figure (a character without the player's
//                                      rig), another skin tone than the player's
//   Rival/OtherCharacter/MainCharacter/ScoreCanvas/ScoreObject  the rival's badge
//   Rival/OtherCharacter/TimerCanvas/TimerText  the count-down
//   Rival/OtherCharacter/MainCharacter/StartPoint0..  where the rival's shares start
OtherCharacterRandomClothSelectScript* BuildRival(engine::Node& root);

// Lowers a label over a figure's head when the header (and a top inset) would cover it.
void KeepClearOfTheHeader(engine::Node& label);

} // namespace game
