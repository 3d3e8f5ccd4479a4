/*
 * Gives checked access to a character's parts, switches body parts on and off, and pulses the
 * score label. Lookups return null for a bad index or an empty slot, so callers must test the
 * result.
 */
#include "game/wardrobe/rig/CharacterBodyBase.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

CharacterBodyPartScript* CharacterBodyBase::BodyPartAt(int32_t index) const {
    return index >= 0 && size_t(index) < MainBody.size() ? MainBody[size_t(index)] : nullptr;
}

CharacterBodyPartScript* CharacterBodyBase::FacePartAt(int32_t index) const {
    return index >= 0 && size_t(index) < Face.size() ? Face[size_t(index)] : nullptr;
}

void CharacterBodyBase::ShowOnlyBodyParts(const std::vector<int32_t>& bodypartindex) {
    for (CharacterBodyPartScript* part : MainBody)
        if (part) part->node().SetActive(false);
    // Runs after everything is hidden, so an empty list leaves no body part showing and a repeated
    // index does no harm.
    for (int32_t i : bodypartindex)
        if (CharacterBodyPartScript* part = BodyPartAt(i)) part->node().SetActive(true);
}

void CharacterBodyBase::PulseScoreText(std::function<void()> atPeak) {
    if (!ScoreText) return;
    engine::Node& label = ScoreText->node();
    auto& tweens = GetEngine().Tweens();
    const engine::Vec3 peak{ScorePulseScale, ScorePulseScale, ScorePulseScale};
    // The label is the tween's target: if it goes, the pulse ends without calling back.
    tweens.Scale(label, peak, ScorePulseDuration).OnComplete([&label, &tweens, atPeak = std::move(atPeak)] {
        // Runs before the shrink starts, so the new text appears while the label is largest.
        if (atPeak) atPeak();
        tweens.Scale(label, engine::Vec3::One(), ScorePulseDuration);
    });
}

} // namespace game
