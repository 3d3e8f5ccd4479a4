#pragma once
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/wardrobe/rig/CharacterBodyPartScript.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

// What every dressed character has: the body, its body and face parts and a score badge.
// Base of the player's rig (CharacterBodyScript) and of the rival; BuildCharacter makes the
// tree and WireCharacterBody fills these fields from it.
class CharacterBodyBase : public engine::Component {
public:
    // --- scene values ---
    // The score badge shown above the character during judging; hidden when the rig starts.
    engine::Node* ScoreObject = nullptr;
    // The label inside the badge with the running score.
    engine::Text* ScoreText = nullptr;
    // The body image under all parts.
    engine::SpriteRenderer* Body = nullptr;
    // One per body part; the index is the catalogue's BodyPartIndex.
    std::vector<CharacterBodyPartScript*> MainBody;
    // One per face part; the index is the makeup category index.
    std::vector<CharacterBodyPartScript*> Face;

    // The part at an index, or null when there is none.
    CharacterBodyPartScript* BodyPartAt(int32_t index) const;
    CharacterBodyPartScript* FacePartAt(int32_t index) const;

    // Hides every body part, then shows those listed (indices outside MainBody are
    // skipped). Face parts are not touched.
    void ShowOnlyBodyParts(const std::vector<int32_t>& bodypartindex);

    // The score label's pulse: scales it to 1.1 over 0.175 s; when that completes runs
    // `atPeak` (which shows the new total) and scales it back to 1 over 0.175 s. Pulses may
    // overlap: each runs its own `atPeak` at its own completion. Nothing without a label.
    void PulseScoreText(std::function<void()> atPeak);
    static constexpr float ScorePulseScale = 1.1f;
    static constexpr float ScorePulseDuration = 0.175f;
};

} // namespace game
