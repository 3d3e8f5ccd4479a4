/*
 * Shows one option's count and animates the player's vote on it with two chained tweens; the
 * number lives only in Amount and is not saved.
 */
#include "game/features/vote/VoteShowScript.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

void VoteShowScript::SetData(std::string icon, int32_t amount) {
    if (Icon) Icon->sprite = std::move(icon);
    Amount = amount;
    if (AmountText) AmountText->text = std::to_string(amount);
}

void VoteShowScript::VoteUpdate() {
    if (!AmountText) return;
    engine::Node& text = *AmountText->GetNode();
    engine::Ref<VoteShowScript> self(this);
    GetEngine()
        .Tweens()
        .Scale(text, {GrowScale, GrowScale, 1}, GrowTime)
        .SetDelay(GrowDelay)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            VoteShowScript* s = self.Get();
            if (!s) return;
            // The number changes at double size, 0.5 + 0.3 = 0.8 s after the call, and then
            // shrinks back.
            ++s->Amount;
            s->AmountText->text = std::to_string(s->Amount);
            s->GetEngine().Tweens().Scale(*s->AmountText->GetNode(), engine::Vec3::One(), GrowTime);
        });
}

} // namespace game
