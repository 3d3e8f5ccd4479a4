#pragma once
#include "engine/core/Component.h"

namespace game {

// The pointer's tick animation. While enabled it counts the wheel's turn (`speed`, the
// degrees the wheel turned this frame, set by the wheel every frame); each time a peg of
// the rim passes it flicks and calls Hithandler, so its ticks follow the wheel's speed.
// The pointer springs back by itself.
class SpinWheelPointerScript : public engine::Component {
public:
    // --- the animation's controls, driven by the wheel ---
    bool animationEnabled = false;
    // Degrees of wheel turn per frame (never negative).
    float speed = 0;
    // Degrees between two pegs of the rim.
    float pegAngle = 22.5f;

    // How far the pointer flicks (degrees) and how fast it springs back (degrees per second).
    static constexpr float FlickAngle = 18;
    static constexpr float SpringBack = 240;

    // The tick (raises the wheel's pointer-sound event).
    void Hithandler();
    void ResetRotation();
    int Ticks() const { return m_ticks; }

protected:
    void LateUpdate() override;

private:
    float m_travel = 0;
    float m_flick = 0;
    int m_ticks = 0;
};

} // namespace game
