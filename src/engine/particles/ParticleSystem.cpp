/*
 * Emits bursts of particles and turns them into quads for drawing. Play stores just the birth
 * state of each particle, Update advances ages and drops the dead, and View computes position,
 * size, rotation and colour from the age whenever they are asked for. Both draw entry points
 * choose a matrix from simulation space to layout space and share AppendParticles, which builds
 * one indexed mesh. The pending stop action links Play to the later Update that finds the list
 * empty.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/physics/Affine2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;

Color LerpColor(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Counter-clockwise with y up: {1, 0} turned by 90 degrees gives {0, 1}.
Vec2 Rotate(Vec2 v, float degrees) {
    const float c = std::cos(degrees * DegToRad), s = std::sin(degrees * DegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

void ParticleSystem::Play() {
    if (!IsActiveAndEnabled()) return;
    // Reseeding on every Play makes a fixed seed repeat its burst. The order of the draws in the
    // loop below is part of that result: reordering or adding one changes what a given seed
    // produces.
    m_random.Seed(randomSeed != 0 ? randomSeed : uint64_t(GetEngine().GetRandom().Range(0, 0x7FFFFFFF)));
    const int room = MaxParticles - int(m_particles.size());
    // A burst is cut to the room left: with 15995 alive and a burstCount of 10, 5 are emitted. The
    // inner max keeps the upper bound from falling below 0, which std::clamp requires.
    const int count = std::clamp(burstCount, 0, std::max(room, 0));
    const bool world = simulationSpace == ParticleSimulationSpace::World;
    const Affine2D toWorld = Affine2D::FromMat4(node().WorldMatrix());
    m_particles.reserve(m_particles.size() + size_t(count));
    for (int i = 0; i < count; ++i) {
        Particle p;
        // Taking min and max of the pair lets the two fields be set in either order; speed,
        // rotation and spin do the same.
        p.lifetime = m_random.Range(std::min(lifetimeMin, lifetimeMax), std::max(lifetimeMin, lifetimeMax));
        const float speed =
            m_random.Range(std::min(startSpeedMin, startSpeedMax), std::max(startSpeedMin, startSpeedMax));
        const float spread = std::clamp(spreadAngle, 0.f, 360.f);
        const float angle = emitDirection + m_random.Range(-spread / 2, spread / 2);
        // sqrt keeps the disc uniformly covered rather than crowded at the centre.
        const float r = std::fabs(shapeRadius) * std::sqrt(m_random.Value());
        const float theta = m_random.Range(0.f, 360.f);
        p.startRotation = m_random.Range(std::min(startRotationMin, startRotationMax),
                                         std::max(startRotationMin, startRotationMax));
        p.rotationSpeed = m_random.Range(std::min(rotationSpeedMin, rotationSpeedMax),
                                         std::max(rotationSpeedMin, rotationSpeedMax));
        const Vec2 spawn = Rotate({r, 0}, theta);
        Vec2 dir = Rotate({1, 0}, angle);
        if (world) {
            p.origin = toWorld.Point(spawn);
            const Vec2 w = toWorld.Vector(dir);
            // Normalising keeps the node's scale out of the speed: under a scale of 2, {1, 0} maps
            // to {2, 0} and returns to {1, 0}. If the transform collapses the direction to zero,
            // the local one is kept, avoiding a division by zero.
            if (w.Length() > 0) dir = w / w.Length();
        } else {
            p.origin = spawn;
        }
        p.velocity = dir * speed;
        m_particles.push_back(p);
    }
    // Set even when no particle was emitted, so an empty burst still reaches its stop action at
    // the next update.
    m_pendingStopAction = true;
}

void ParticleSystem::Stop() {
    // The pending flag is left alone here, unlike in OnDisable, so Update still sees an empty list
    // and runs the stop action.
    m_particles.clear();
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    m_particles.clear();
    m_pendingStopAction = false;
}

void ParticleSystem::Update() {
    const Time& t = GetEngine().GetTime();
    const float dt = updateUnscaled ? t.unscaledDeltaTime : t.deltaTime;
    for (auto& p : m_particles)
        p.age += dt;
    // Dead particles go before the check below, so the stop action runs in the same update as the
    // last death.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (m_pendingStopAction && m_particles.empty()) {
        m_pendingStopAction = false;
        if (stopAction == ParticleStopAction::Disable) node().SetActive(false);
    }
}

ParticleSystem::ParticleView ParticleSystem::View(const Particle& p) const {
    // A lifetime of 0 or less counts as fully aged, which avoids dividing by zero.
    const float life = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.f, 1.f) : 1.f;
    ParticleView v;
    // Position is origin + v·t − g·t²/2 on y: with an upward speed of 5, gravity 10 and age 1, the
    // particle is back at its origin height (5 − 5).
    v.position = p.origin + p.velocity * p.age + Vec2{0, -gravity} * (0.5f * p.age * p.age);
    v.size = Lerp(startSize, endSize, life);
    v.rotation = p.startRotation + p.rotationSpeed * p.age;
    v.color = LerpColor(startColor, endColor, life);
    v.age = p.age;
    v.lifetime = p.lifetime;
    return v;
}

std::vector<ParticleSystem::ParticleView> ParticleSystem::Particles() const {
    std::vector<ParticleView> out;
    out.reserve(m_particles.size());
    for (const auto& p : m_particles)
        out.push_back(View(p));
    return out;
}

void ParticleSystem::AppendWorldDraw(const Mat4& worldToLayout, DrawList& out) const {
    if (!GetNode()) return;
    // World particles already carry the node's transform from emission; applying it again here
    // would move them twice.
    AppendParticles(simulationSpace == ParticleSimulationSpace::Local ? worldToLayout * node().WorldMatrix()
                                                                      : worldToLayout,
                    1.f, out);
}

void ParticleSystem::AppendCanvasDraw(const Mat4& nodeToLayout, float alpha, DrawList& out) {
    if (!GetNode()) return;
    if (simulationSpace == ParticleSimulationSpace::Local) {
        AppendParticles(nodeToLayout, alpha, out);
        return;
    }
    // World particles inside a canvas: undo the node's own transform to reach the canvas's
    // world frame. A node collapsed to a line has no inverse; a canvas's world frame is
    // layout space itself, so fall back to that.
    const Affine2D nodeWorld = Affine2D::FromMat4(node().WorldMatrix());
    AppendParticles(nodeWorld.Invertible() ? nodeToLayout * nodeWorld.Inverse().ToMat4() : Mat4::Identity(),
                    alpha, out);
}

void ParticleSystem::AppendParticles(const Mat4& simToLayout, float alpha, DrawList& out) const {
    if (m_particles.empty()) return;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Geometry;
    cmd.sprite = sprite;
    cmd.color = startColor;
    cmd.source = node().Path();
    cmd.vertices.reserve(m_particles.size() * 4);
    cmd.indices.reserve(m_particles.size() * 6);
    // Lower-left, lower-right, upper-right, upper-left; v runs down the texture.
    static constexpr Vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    static constexpr Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    float largest = 0;
    for (const auto& p : m_particles) {
        ParticleView v = View(p);
        v.color.a *= alpha;
        // Invisible particles add no vertices, so the mesh can end up empty while particles still
        // live; the check after the loop then drops the command.
        if (v.color.a <= 0 || v.size <= 0) continue;
        // Indices are 16-bit: MaxParticles of 16000 needs 64000 vertices, which fits below 65536.
        // Raising the cap past 16384 would wrap them.
        const auto base = uint16_t(cmd.vertices.size());
        for (int i = 0; i < 4; ++i) {
            const Vec2 local = v.position + Rotate(corners[i] * v.size, v.rotation);
            cmd.vertices.push_back({simToLayout.TransformPoint(local).xy(), v.color, uvs[i]});
        }
        // Two triangles share the diagonal from lower-left to upper-right.
        for (uint16_t i : {0, 1, 2, 0, 2, 3})
            cmd.indices.push_back(uint16_t(base + i));
        // The length of the quad's bottom edge after the transform, so it includes the scale of
        // simToLayout.
        largest = std::max(largest, (cmd.vertices[base + 1].pos - cmd.vertices[base].pos).Length());
    }
    if (cmd.vertices.empty()) return;
    cmd.pixelSize = {largest, largest};
    out.commands.push_back(std::move(cmd));
}

} // namespace engine
