/*
 * Restarts a scale tween from zero on each enable and raises AnimationComplete from its completion
 * callback.
 */
#include "game/ui/effects/ScaleUpAnimationWithBounceEffectScript.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

void ScaleUpAnimationWithBounceEffectScript::OnEnable() {
    auto& tweens = GetEngine().Tweens();
    // Halts tweens already on this node before the scale is reset.
    tweens.Pause(node());
    node().SetLocalScale({0, 0, 0});
    // The callback goes through a Ref so that it skips the signal if the component is gone by
    // then.
    engine::Ref<ScaleUpAnimationWithBounceEffectScript> self(this);
    tweens.Scale(node(), engine::Vec3::One(), ScaleTime)
        .SetEase(engine::Ease::OutBounce)
        .SetUnscaled()
        .OnComplete([self] {
            if (auto* effect = self.Get()) effect->AnimationComplete();
        });
}

void ScaleUpAnimationWithBounceEffectScript::OnDisable() {
    GetEngine().Tweens().Pause(node());
}

} // namespace game
