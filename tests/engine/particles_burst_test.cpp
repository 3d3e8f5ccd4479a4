// Particle bursts: count, death, the stop action, seeded determinism, motion in local and
// world space, fading, and which pass draws them.
#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/WorldPass.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

using Configure = std::function<void(ParticleSystem&)>;

// A scene with a camera at the origin (192 layout units per world unit) and a node "Fx"
// holding a particle system set up by `configure` before the scene wakes.
struct Burst {
    Engine engine;
    ParticleSystem* fx = nullptr;
    explicit Burst(Configure configure, uint64_t seed = 1) : engine(EngineServices{.seed = seed}) {
        engine.Scenes().Register("T", [&](Scene& s, Engine&) {
            s.Root().CreateChild("Camera")->AddComponent<Camera>();
            fx = s.Root().CreateChild("Fx")->AddComponent<ParticleSystem>();
            configure(*fx);
        });
        engine.Scenes().LoadScene("T");
        engine.Tick(0);
    }
    DrawList World() {
        DrawList list;
        AppendWorldPass(engine, list);
        return list;
    }
};

// Quad centre of particle `i` in a Geometry command.
Vec2 QuadCentre(const DrawCommand& cmd, size_t i) {
    return (cmd.vertices[i * 4].pos + cmd.vertices[i * 4 + 2].pos) * 0.5f;
}

void Straight(ParticleSystem& p) {
    p.burstCount = 1;
    p.spreadAngle = 0;
    p.emitDirection = 0; // along +x
    p.startSpeedMin = p.startSpeedMax = 2;
    p.lifetimeMin = p.lifetimeMax = 10;
}

TEST(ParticleBurst, EmitsTheCountAtOnceAndEachParticleDiesAtItsLifetime) {
    Burst b([](ParticleSystem& p) {
        p.burstCount = 12;
        p.lifetimeMin = 0.5f;
        p.lifetimeMax = 1.0f;
        p.sprite = "Coin";
    });
    ASSERT_EQ(b.fx->ParticleCount(), 12u); // played when its node woke
    EXPECT_TRUE(b.fx->IsAlive());
    std::vector<float> lifetimes;
    for (const auto& v : b.fx->Particles())
        lifetimes.push_back(v.lifetime);
    EXPECT_GE(*std::min_element(lifetimes.begin(), lifetimes.end()), 0.5f);
    EXPECT_LE(*std::max_element(lifetimes.begin(), lifetimes.end()), 1.0f);
    EXPECT_NE(*std::min_element(lifetimes.begin(), lifetimes.end()),
              *std::max_element(lifetimes.begin(), lifetimes.end()));

    const DrawList list = b.World();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].sprite, "Coin");
    EXPECT_EQ(list.commands[0].source, "Fx");
    EXPECT_EQ(list.commands[0].vertices.size(), 48u);
    EXPECT_EQ(list.commands[0].indices.size(), 72u);
    EXPECT_EQ(list.commands[0].indices[6], 4); // the second quad uses its own vertices

    for (float t = 0.125f; t <= 1.125f; t += 0.125f) {
        b.engine.Tick(0.125f);
        const auto living =
            size_t(std::count_if(lifetimes.begin(), lifetimes.end(), [&](float l) { return l > t; }));
        EXPECT_EQ(b.fx->ParticleCount(), living) << "at " << t << " s";
    }
    EXPECT_FALSE(b.fx->IsAlive());
    EXPECT_TRUE(b.World().commands.empty());
    EXPECT_TRUE(b.fx->node().ActiveSelf()); // stop action None
}

TEST(ParticleBurst, StopActionDisableHidesTheNodeWhenTheLastParticleDies) {
    Burst b([](ParticleSystem& p) {
        p.burstCount = 3;
        p.lifetimeMin = p.lifetimeMax = 0.5f;
        p.stopAction = ParticleStopAction::Disable;
    });
    Node& node = b.fx->node();
    b.engine.Tick(0.25f);
    EXPECT_TRUE(node.ActiveSelf());
    b.engine.Tick(0.25f);
    EXPECT_FALSE(node.ActiveSelf());

    // A pooled burst: showing it again plays again, and it hides itself again.
    node.SetActive(true);
    EXPECT_EQ(b.fx->ParticleCount(), 3u);
    b.engine.Tick(0.25f);
    // Stop clears at once; the stop action follows at the next update.
    b.fx->Stop();
    EXPECT_FALSE(b.fx->IsAlive());
    EXPECT_TRUE(node.ActiveSelf());
    b.engine.Tick(0.01f);
    EXPECT_FALSE(node.ActiveSelf());

    // Hiding the node by other means clears the particles without the stop action, so the
    // next showing starts a fresh burst rather than hiding itself.
    node.SetActive(true);
    node.SetActive(false);
    EXPECT_EQ(b.fx->ParticleCount(), 0u);
    b.fx->Play(); // ignored while hidden
    EXPECT_EQ(b.fx->ParticleCount(), 0u);
    b.fx->playOnEnable = false;
    node.SetActive(true);
    b.engine.Tick(1);
    EXPECT_TRUE(node.ActiveSelf());
    b.fx->Play(); // an explicit Play arms it again
    b.engine.Tick(1);
    EXPECT_FALSE(node.ActiveSelf());
}

std::vector<Vec2> Positions(const ParticleSystem& p) {
    std::vector<Vec2> out;
    for (const auto& v : p.Particles())
        out.push_back(v.position);
    return out;
}

void Spray(ParticleSystem& p) {
    p.burstCount = 20;
    p.lifetimeMin = 1, p.lifetimeMax = 2;
    p.startSpeedMin = 1, p.startSpeedMax = 4;
    p.shapeRadius = 0.5f;
    p.gravity = 3;
    p.rotationSpeedMin = -90, p.rotationSpeedMax = 90;
}

TEST(ParticleBurst, TheSameSeedAndClockReplayTheSameBurstHoweverTheFramesSplit) {
    Burst a(Spray, 42), b(Spray, 42), other(Spray, 43);
    a.engine.Tick(0.5f);
    for (int i = 0; i < 4; ++i)
        b.engine.Tick(0.125f);
    other.engine.Tick(0.5f);
    EXPECT_EQ(Positions(*a.fx), Positions(*b.fx));
    EXPECT_NE(Positions(*a.fx), Positions(*other.fx));

    // A fixed seed of its own gives the system the same burst on every Play, whatever the
    // engine's seed.
    Burst fixedA([](ParticleSystem& p) { Spray(p), p.randomSeed = 7; }, 1);
    Burst fixedB([](ParticleSystem& p) { Spray(p), p.randomSeed = 7; }, 99);
    const auto first = Positions(*fixedA.fx);
    EXPECT_EQ(first, Positions(*fixedB.fx));
    fixedA.fx->Stop();
    fixedA.fx->Play();
    EXPECT_EQ(Positions(*fixedA.fx), first);
}

TEST(ParticleBurst, ParticlesFlyUnderGravitySpinGrowAndFadeOverTheirLife) {
    Burst b([](ParticleSystem& p) {
        Straight(p);
        p.lifetimeMin = p.lifetimeMax = 1;
        p.gravity = 4;
        p.rotationSpeedMin = p.rotationSpeedMax = 90;
        p.startSize = 1, p.endSize = 3;
        p.startColor = {1, 1, 1, 1};
        p.endColor = {1, 0, 0, 0};
    });
    b.engine.Tick(0.25f);
    const auto v = b.fx->Particles().at(0);
    EXPECT_FLOAT_EQ(v.position.x, 0.5f);
    EXPECT_FLOAT_EQ(v.position.y, -0.125f); // -g t^2 / 2
    EXPECT_FLOAT_EQ(v.rotation, 22.5f);
    EXPECT_FLOAT_EQ(v.size, 1.5f);
    EXPECT_EQ(v.color, (Color{1, 0.75f, 0.75f, 0.75f}));

    const DrawList list = b.World();
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& cmd = list.commands[0];
    EXPECT_NEAR(QuadCentre(cmd, 0).x, 96, 1e-3f);
    EXPECT_NEAR(QuadCentre(cmd, 0).y, -24, 1e-3f);
    EXPECT_NEAR(cmd.pixelSize.x, 1.5f * 192, 1e-2f);
    for (const auto& vert : cmd.vertices)
        EXPECT_FLOAT_EQ(vert.color.a, 0.75f);

    // Inside a canvas the canvas groups' alpha multiplies in.
    DrawList canvas;
    b.fx->AppendCanvasDraw(Mat4::Identity(), 0.5f, canvas);
    ASSERT_EQ(canvas.commands.size(), 1u);
    EXPECT_FLOAT_EQ(canvas.commands[0].vertices[0].color.a, 0.375f);
    b.fx->AppendCanvasDraw(Mat4::Identity(), 0, canvas);
    EXPECT_EQ(canvas.commands.size(), 1u); // nothing shows at alpha 0
}

TEST(ParticleBurst, LocalParticlesFollowTheirNodeAndWorldParticlesStayBehind) {
    for (auto space : {ParticleSimulationSpace::Local, ParticleSimulationSpace::World}) {
        const bool local = space == ParticleSimulationSpace::Local;
        SCOPED_TRACE(local ? "local" : "world");
        Burst b([&](ParticleSystem& p) {
            Straight(p);
            p.simulationSpace = space;
            p.node().SetLocalPosition({1, 0, 0});
            p.node().SetLocalEulerAngles({0, 0, 90}); // fires up instead of right
        });
        b.engine.Tick(0.5f);
        b.fx->node().SetLocalPosition({-2, 0, 0});
        const DrawList list = b.World();
        ASSERT_EQ(list.commands.size(), 1u);
        // One world unit from where it left (1, 0); a local one moves with its node.
        const Vec2 expected = local ? Vec2{-2, 1} : Vec2{1, 1};
        EXPECT_NEAR(QuadCentre(list.commands[0], 0).x, expected.x * 192, 1e-3f);
        EXPECT_NEAR(QuadCentre(list.commands[0], 0).y, expected.y * 192, 1e-3f);
    }
}

TEST(ParticleBurst, UnscaledSystemsPlayOnWhileTimeIsFrozen) {
    for (bool unscaled : {false, true}) {
        Burst b([&](ParticleSystem& p) {
            Straight(p);
            p.updateUnscaled = unscaled;
        });
        b.engine.GetTime().timeScale = 0;
        b.engine.Tick(0.5f);
        EXPECT_FLOAT_EQ(b.fx->Particles().at(0).age, unscaled ? 0.5f : 0.f);
    }
}

TEST(ParticleBurst, ASystemUnderACanvasIsDrawnByTheCanvasOnly) {
    Engine engine;
    engine.Scenes().Register("T", [](Scene& s, Engine&) {
        s.Root().CreateChild("Camera")->AddComponent<Camera>();
        Node* canvas = s.Root().CreateChild("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->size = {1080, 1920};
        Node* fx = canvas->CreateChild("Burst");
        fx->SetLocalPosition({100, 0, 0});
        auto* p = fx->AddComponent<ParticleSystem>();
        Straight(*p);
        p->startSpeedMin = p->startSpeedMax = 0;
        p->startSize = p->endSize = 50;
        Straight(*s.Root().CreateChild("WorldFx")->AddComponent<ParticleSystem>());
    });
    engine.Scenes().LoadScene("T");
    engine.Tick(0);
    DrawList list;
    BuildDrawList(engine, list);
    std::vector<std::string> sources;
    for (const auto& c : list.commands)
        sources.push_back(c.source);
    EXPECT_EQ(sources, (std::vector<std::string>{"WorldFx", "Canvas/Burst"}));
    const Rect bounds = list.commands.back().Bounds();
    EXPECT_NEAR(bounds.x, 75, 1e-3f);
    EXPECT_NEAR(bounds.w, 50, 1e-3f);
    EXPECT_NEAR(bounds.y, -25, 1e-3f);
}

} // namespace
