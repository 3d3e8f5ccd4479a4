/*
 * Turns the wheel's per-frame rotation into pointer flicks and tick sounds, carrying leftover
 * degrees over between frames.
 */
#include "game/features/spin_wheel/SpinWheelPointerScript.h"

#include "engine/core/Engine.h"
#include "game/features/spin_wheel/SpinWheelManagerScript.h"

#include <algorithm>

namespace game {

void SpinWheelPointerScript::LateUpdate() {
    if (animationEnabled && pegAngle > 0) {
        m_travel += speed;
        // One frame may pass several pegs: 50 degrees at 22.5 per peg ticks twice and keeps 5. A
        // pegAngle of 0 would never end this loop, hence the check above.
        while (m_travel >= pegAngle) {
            m_travel -= pegAngle;
            m_flick = FlickAngle;
            Hithandler();
        }
    }
    // A full flick of 18 degrees at 240 per second is gone in 0.075 s.
    if (m_flick > 0) m_flick = std::max(0.f, m_flick - SpringBack * GetEngine().GetTime().deltaTime);
    node().SetLocalEulerAngles({0, 0, m_flick});
}

void SpinWheelPointerScript::Hithandler() {
    ++m_ticks;
    if (SpinWheelManagerScript::Instance) SpinWheelManagerScript::Instance->eventClass.SpinWheelPointerSoundPlay();
}

void SpinWheelPointerScript::ResetRotation() {
    m_travel = 0;
    m_flick = 0;
    node().SetLocalEulerAngles({0, 0, 0});
}

} // namespace game
