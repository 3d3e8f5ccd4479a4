#pragma once
#include "engine/core/Node.h"

namespace game {

class PreviewManagerScript;
class ScoreAddControllerScript;
class OtherCharacterRandomClothSelectScript;

struct MatchAreaParts {
    PreviewManagerScript* preview = nullptr;
    ScoreAddControllerScript* tally = nullptr;
    OtherCharacterRandomClothSelectScript* rival = nullptr;
    engine::Node* winParticle = nullptr;
};

// Builds what the gameplay scene needs to judge a look, under the scene's root:
//   Rival                       the versus rival (see RivalBuilder.h)
//   ScoreFlyCanvas              canvas of the flying scores; ScoreFlyCanvas/ScoreAdd0..19
//   ScoreAddController          the tally with its ring of flying scores
//   WinParticle                 the celebration (hidden; switched on by a win)
//   PreviewManager              the judging flow
MatchAreaParts BuildMatchArea(engine::Node& root);

// The flying scores' canvas sits above the characters' badges and under the popups.
inline constexpr int ScoreFlyCanvasOrder = 2;

} // namespace game
