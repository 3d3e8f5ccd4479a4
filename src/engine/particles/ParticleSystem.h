#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/services/Random.h"
#include "engine/ui/CanvasDrawable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What a particle system does once its last particle has died after a Play.
enum class ParticleStopAction : uint8_t {
    None,    // nothing (the default)
    Disable, // deactivates the system's node (pooled effects return to their pool)
};

// Where particles live once emitted.
enum class ParticleSimulationSpace : uint8_t {
    Local, // in the node's local space: they move, turn and scale with the node (default)
    World, // in world space: placed by the node's transform when emitted, then left alone
};

// A burst emitter: Play() throws `burstCount` textured quads at once, each flying in a
// straight line bent by gravity, growing or shrinking and changing colour over its life.
//
// Units are those of the simulation space: world units for a system in the world, and
// layout units for one inside a canvas (sizes of tens, speeds of hundreds there).
// Angles are degrees, counter-clockwise from +x.
//
// Drawing: a system on a node under a Canvas is drawn by the canvas, in tree order, as an
// interface element (AppendCanvasDraw); any other by the world pass, through the camera,
// by `sortingOrder` like sprites.
//
// Randomness: each Play seeds the system's own generator from `randomSeed`, or when that
// is 0 from one draw of the engine's Random, so a fixed engine seed and a manual clock
// replay the same bursts. Motion is a closed form of the particle's age, so the result
// after a given time does not depend on how the frames split it.
//
// Life: playOnEnable plays whenever the system is enabled (its node activated);
// disabling it (hiding its node) removes every particle without running the stop action.
class ParticleSystem : public Component, public ICanvasDrawable {
public:
    // Asset name of the particles' texture; "" draws plain quads of the particle colour.
    std::string sprite;
    // Particles per Play. Default 10; at most MaxParticles live at once.
    int burstCount = 10;
    static constexpr int MaxParticles = 16000;

    // Seconds each particle lives, chosen uniformly in [min, max]. Default 1.
    float lifetimeMin = 1, lifetimeMax = 1;
    // Start speed in units per second, uniform in [min, max]. Default 5.
    float startSpeedMin = 5, startSpeedMax = 5;
    // Directions are spread uniformly over `spreadAngle` degrees centred on
    // `emitDirection` (in the node's space). Defaults: all around (360), centred up (90).
    float spreadAngle = 360;
    float emitDirection = 90;
    // Particles start at uniform points of a disc of this radius around the node. Default 0.
    float shapeRadius = 0;
    // Units per second squared along -y of the simulation space. Default 0.
    float gravity = 0;
    // Side of a particle's square at birth and at death, linear in between. Default 1.
    float startSize = 1, endSize = 1;
    // Colour at birth and at death (alpha included), linear in between; fade out with an
    // end alpha of 0. Default white throughout.
    Color startColor = Color::White(), endColor = Color::White();
    // Start rotation and spin, degrees and degrees per second, uniform in [min, max].
    float startRotationMin = 0, startRotationMax = 0;
    float rotationSpeedMin = 0, rotationSpeedMax = 0;

    int sortingOrder = 0;
    bool playOnEnable = true;
    // Advance with real time, so a burst plays on while the time scale is 0.
    bool updateUnscaled = false;
    ParticleStopAction stopAction = ParticleStopAction::None;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    // Non-zero: every Play draws the same burst from this seed. 0: from the engine's Random.
    uint64_t randomSeed = 0;

    // Emits a burst; particles of an earlier burst still alive keep flying. Ignored while
    // the system is not enabled (its node hidden).
    void Play();
    // Removes every particle at once. If a Play is pending its stop action, the action
    // runs at the next update.
    void Stop();
    // True while any particle lives.
    bool IsAlive() const { return !m_particles.empty(); }
    size_t ParticleCount() const { return m_particles.size(); }

    // A live particle as it is now, in the simulation space.
    struct ParticleView {
        Vec2 position;
        float size = 0;
        float rotation = 0; // degrees
        Color color;
        float age = 0, lifetime = 0; // seconds
    };
    std::vector<ParticleView> Particles() const;

    // Appends the particles (one Geometry command, none when nothing shows).
    void AppendWorldDraw(const Mat4& worldToLayout, DrawList& out) const;
    void AppendCanvasDraw(const Mat4& nodeToLayout, float alpha, DrawList& out) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Particle {
        Vec2 origin, velocity; // at birth, in the simulation space
        float age = 0, lifetime = 1;
        float startRotation = 0, rotationSpeed = 0;
    };
    ParticleView View(const Particle& p) const;
    void AppendParticles(const Mat4& simToLayout, float alpha, DrawList& out) const;

    std::vector<Particle> m_particles;
    Random m_random;
    bool m_pendingStopAction = false; // a Play whose particles have not all died yet
};

} // namespace engine
