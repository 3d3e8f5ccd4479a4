/*
 * Flies a score badge to a label with a linear tween and reports the score when the tween
 * completes.
 */
#include "game/match/ScoreAddObject.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

void ScoreAddObject::SetData(int32_t score, engine::Node* targetpoint, scoreaddcallback callback) {
    if (ScoreText) ScoreText->text = "+" + std::to_string(score);
    // The target is read once, at launch; without one the badge stays in place but still lands
    // after FlightTime.
    const engine::Vec3 to = targetpoint ? targetpoint->WorldPosition() : node().WorldPosition();
    ++m_flights;
    engine::Ref<ScoreAddObject> self(this);
    GetEngine()
        .Tweens()
        .Move(node(), to, FlightTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, score, callback = std::move(callback)] {
            // Sent twice, the count goes 2, 1, 0 and only the last landing hides the badge.
            if (ScoreAddObject* object = self.Get())
                if (--object->m_flights == 0) object->node().SetActive(false);
            if (callback) callback(score);
        });
}

} // namespace game
