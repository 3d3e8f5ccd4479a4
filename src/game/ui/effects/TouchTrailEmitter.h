#pragma once
#include "engine/core/Component.h"
#include "engine/particles/ParticleSystem.h"

namespace game {

// Turns the burst emitter on its node into a steady stream: a small burst every
// `emitInterval` seconds while the node is shown. With the emitter in world space the
// particles stay where they were thrown, so a moving node leaves a trail.
class TouchTrailEmitter : public engine::Component {
public:
    engine::ParticleSystem* emitter = nullptr;
    // Seconds between bursts. Default 0.03.
    float emitInterval = 0.03f;

protected:
    void OnEnable() override { m_elapsed = 0; }
    void Update() override;

private:
    float m_elapsed = 0;
};

} // namespace game
