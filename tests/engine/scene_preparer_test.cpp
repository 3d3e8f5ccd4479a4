// The scene manager's preparer: an asynchronous load waits for it before the scene
// activates, it sees the built scene as the active one while the scene stays dormant,
// and it hears of every scene change.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace {

// Tells a node that is merely live from one whose scene has really activated: woke turns true when
// Awake runs.
class Waker : public engine::Component {
public:
    bool woke = false;

protected:
    void Awake() override { woke = true; }
};

class FakePreparer final : public engine::IScenePreparer {
public:
    // The state is sampled inside the call because it is different afterwards: the scene being
    // built is active and live here, then goes dormant again. Without an active scene the name
    // stays empty and the node null.
    void BeginPreparing(engine::Engine& engine) override {
        ++begun;
        engine::Scene* active = engine.Scenes().ActiveScene();
        seenName = active ? active->Name() : "";
        engine::Node* node = active ? active->Find("Thing") : nullptr;
        liveWhilePreparing = node && node->IsLive();
        wokeBeforeActivation = node && node->GetComponent<Waker>()->woke;
        seen = node;
    }
    // Asking has a side effect: with framesNeeded at 3 the first two calls answer no and the third
    // yes, so the number of calls decides the frame of activation.
    bool Prepared() override { return ++asked >= framesNeeded; }
    void SceneActivated() override { ++activated; }

    int framesNeeded = 3;
    int begun = 0, asked = 0, activated = 0;
    std::string seenName;
    // wokeBeforeActivation starts out true, so the test's check for false passes only if
    // BeginPreparing has overwritten it.
    bool liveWhilePreparing = false, wokeBeforeActivation = true;
    engine::Node* seen = nullptr;
};

void Register(engine::Engine& engine, const std::string& name) {
    engine.Scenes().Register(name, [](engine::Scene& scene, engine::Engine&) {
        scene.Root().CreateChild("Thing")->AddComponent<Waker>();
    });
}

TEST(ScenePreparer, AnAsynchronousLoadWaitsForItAndSeesTheDormantScene) {
    engine::Engine engine;
    Register(engine, "A");
    Register(engine, "B");
    FakePreparer preparer;
    engine.Scenes().SetPreparer(&preparer);
    engine.Scenes().LoadScene("A");
    engine.Tick(0);
    EXPECT_EQ(preparer.activated, 1) << "an immediate load is a scene change too";
    EXPECT_EQ(preparer.begun, 0) << "only asynchronous loads are prepared";

    auto op = engine.Scenes().LoadSceneAsync("B");
    engine.Tick(0.016f); // built
    EXPECT_EQ(preparer.begun, 1);
    EXPECT_EQ(preparer.seenName, "B");
    EXPECT_TRUE(preparer.liveWhilePreparing) << "placed on the screen while prepared";
    EXPECT_FALSE(preparer.wokeBeforeActivation);
    ASSERT_NE(preparer.seen, nullptr);
    EXPECT_FALSE(preparer.seen->IsLive()) << "dormant again after the call";
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "A");

    // The preparer is not asked in the tick that builds B. These two ticks bring answers one and
    // two, both no, so A stays active and progress holds at 0.9.
    engine.Tick(0.016f);
    engine.Tick(0.016f);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "A") << "not prepared yet";
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    engine.Tick(0.016f); // the third answer is yes
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "B");
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(preparer.activated, 2);
    EXPECT_TRUE(engine.Scenes().ActiveScene()->Find("Thing")->GetComponent<Waker>()->woke);
    // preparer is declared after engine and so is destroyed first; clearing the pointer keeps the
    // scene manager from holding a dead object while the engine shuts down.
    engine.Scenes().SetPreparer(nullptr);
}

} // namespace
