// The lifecycle contract of Component.h, as a table of operations and the hooks each runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Signal.h"

using namespace engine;

namespace {

// Shared by all probes, so it keeps the order of hooks across nodes. It outlives each test: a test
// that reads it without Fixture must clear it first, as AsyncSceneLoad and Persistence do.
std::vector<std::string> g_log;

// Writes the hooks it receives to g_log as tag and hook name, so a test can compare a whole frame
// with a list. Its callbacks run after the entry is written, so whatever they cause follows it in
// the log.
class Probe : public Component {
public:
    explicit Probe(std::string tag) : tag(std::move(tag)) {}
    std::string tag;
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onAwake;
    int updates = 0, fixedSteps = 0;

protected:
    void Awake() override {
        g_log.push_back(tag + ".Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { g_log.push_back(tag + ".OnEnable"); }
    void Start() override { g_log.push_back(tag + ".Start"); }
    void Update() override {
        ++updates;
        g_log.push_back(tag + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    // Counted, not logged: the number of fixed steps in a frame depends on time carried over from
    // earlier frames, which would make the expected logs vary with frame lengths.
    void FixedUpdate() override { ++fixedSteps; }
    void OnDisable() override { g_log.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tag + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override { g_log.push_back(tag + (paused ? ".Pause" : ".Resume")); }
};

// A scene "S": Root A (Probe a) with child B (Probe b), and C inactive (Probe c).
void BuildScene(Engine& engine) {
    engine.Scenes().Register("S", [](Scene& s, Engine&) {
        Node* a = s.Root().CreateChild("A");
        a->AddComponent<Probe>("a");
        a->CreateChild("B")->AddComponent<Probe>("b");
        Node* c = s.Root().CreateChild("C");
        c->AddComponent<Probe>("c");
        c->SetActive(false);
    });
    engine.Scenes().Register("Other", [](Scene& s, Engine&) { s.Root().CreateChild("X")->AddComponent<Probe>("x"); });
}

struct Fixture : ::testing::Test {
    Engine engine;
    void SetUp() override {
        // Cleared before the load, not after it, so that the first Take in a test returns the
        // hooks of the load itself.
        g_log.clear();
        BuildScene(engine);
        engine.Scenes().LoadScene("S");
        engine.Tick(0);  // the load lands at the end of this frame
    }
    Node* Find(const char* path) { return engine.Scenes().ActiveScene()->Find(path); }
    Probe* P(const char* path) { return Find(path)->GetComponent<Probe>(); }
    // Hands over the log and leaves it empty, so each comparison covers only what happened since
    // the previous Take.
    std::vector<std::string> Take() { return std::exchange(g_log, {}); }
};

using Log = std::vector<std::string>;

TEST_F(Fixture, SceneLoadWakesAllThenEnablesActiveThenStartsBeforeFirstUpdate) {
    EXPECT_EQ(Take(), (Log{"a.Awake", "b.Awake", "c.Awake", "a.OnEnable", "b.OnEnable"}));
    engine.Tick(0.016f);
    // Start waits for the frame after the load, and both Starts run before the first Update, so
    // a's Update already finds b started.
    EXPECT_EQ(Take(), (Log{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

struct OperationCase {
    const char* name;
    std::function<void(Fixture&)> operation;
    Log expected;  // hooks run by the operation and the frame after it
};

class Operations : public Fixture, public ::testing::WithParamInterface<OperationCase> {};

TEST_P(Operations, RunTheirHooksInOrder) {
    // Uses up the first frame's Start and Update entries, so the expected list holds just the
    // operation and the one frame after it.
    engine.Tick(0.016f);
    Take();
    GetParam().operation(*this);
    engine.Tick(0.016f);
    EXPECT_EQ(Take(), GetParam().expected);
}

// Showing and hiding act at once, while a scene change lands at the end of the frame, which is why
// ReplaceScene still updates a and b first and leaves x without Start. Components update in the
// order they joined the scene, not by tree position: n sits on A yet updates after b. C was never
// enabled, so it gets OnDestroy without OnDisable, but Pause reaches it even while inactive.
INSTANTIATE_TEST_SUITE_P(
    Table, Operations,
    ::testing::Values(
        OperationCase{"HideParent",
                      [](Fixture& f) { f.Find("A")->SetActive(false); },
                      {"a.OnDisable", "b.OnDisable"}},
        OperationCase{"ShowInactive",
                      [](Fixture& f) { f.Find("C")->SetActive(true); },
                      {"c.OnEnable", "c.Start", "a.Update", "b.Update", "c.Update"}},
        OperationCase{"HideChildOnly",
                      [](Fixture& f) { f.Find("A/B")->SetActive(false); },
                      {"b.OnDisable", "a.Update"}},
        OperationCase{"DisableComponent",
                      [](Fixture& f) { f.P("A")->SetEnabled(false); },
                      {"a.OnDisable", "b.Update"}},
        OperationCase{"DestroyParent",
                      [](Fixture& f) { f.Find("A")->Destroy(); },
                      {"a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}},
        OperationCase{"RunTimeCopy",
                      [](Fixture& f) {
                          // Built detached and attached as one piece, so the log reads like a
                          // small scene load: both Awakes, then both OnEnables, parent before
                          // child.
                          auto n = Node::Create("D");
                          n->AddComponent<Probe>("d");
                          n->CreateChild("E")->AddComponent<Probe>("e");
                          f.Find("A")->AddChild(std::move(n));
                      },
                      {"d.Awake", "e.Awake", "d.OnEnable", "e.OnEnable", "d.Start", "e.Start", "a.Update",
                       "b.Update", "d.Update", "e.Update"}},
        OperationCase{"AddComponentToLiveNode",
                      [](Fixture& f) { f.Find("A")->AddComponent<Probe>("n"); },
                      {"n.Awake", "n.OnEnable", "n.Start", "a.Update", "b.Update", "n.Update"}},
        OperationCase{"ReplaceScene",
                      [](Fixture& f) { f.engine.Scenes().LoadScene("Other"); },
                      {"a.Update", "b.Update", "a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy",
                       "c.OnDestroy", "x.Awake", "x.OnEnable"}},
        OperationCase{"Pause",
                      [](Fixture& f) { f.engine.ApplicationPause(true); },
                      {"a.Pause", "b.Pause", "c.Pause", "a.Update", "b.Update"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fixture, DestroyMarksGoneAtOnceAndReleasesAtEndOfFrame) {
    engine.Tick(0.016f);
    Take();
    Node* a = Find("A");
    Ref<Probe> b = P("A/B");
    a->Destroy();
    EXPECT_FALSE(b);                       // gone at once
    EXPECT_EQ(Find("A"), nullptr);         // no longer found by path
    EXPECT_TRUE(Take().empty());           // hooks wait for the end of the frame
    engine.Tick(0.016f);
    EXPECT_EQ(Take(), (Log{"a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}));
    EXPECT_EQ(engine.Scenes().ActiveScene()->Root().ChildCount(), 1u);
}

// Many nodes released in one frame: a sibling, a node deep inside a subtree destroyed
// after it, and every other child of one parent; the survivors keep their order.
TEST_F(Fixture, ManyNodesReleasedInOneFrameEachEndOnce) {
    Node* root = &engine.Scenes().ActiveScene()->Root();
    Node* list = root->CreateChild("List");
    for (int i = 0; i < 200; ++i) list->CreateChild("I" + std::to_string(i));
    Node* deep = Find("A/B")->CreateChild("Deep");
    deep->AddComponent<Probe>("deep");
    engine.Tick(0.016f);
    Take();
    Find("C")->Destroy();
    deep->Destroy();
    Find("A")->Destroy(); // holds the deep node, released first
    // Release waits for the end of the frame, so the list keeps its 200 entries and i stays the
    // right index; removing at once would shift the later children and hit the wrong ones.
    for (int i = 0; i < 200; i += 2) list->Children()[size_t(i)]->Destroy();
    engine.Tick(0.016f);
    // Entries follow the order of the Destroy calls, and deep appears once although the subtree
    // holding it was destroyed after it. The list items carry no probe and log nothing.
    EXPECT_EQ(Take(), (Log{"c.OnDestroy", "deep.OnDisable", "deep.OnDestroy", "a.OnDisable", "b.OnDisable",
                           "a.OnDestroy", "b.OnDestroy"}));
    ASSERT_EQ(root->ChildCount(), 1u);
    ASSERT_EQ(list->ChildCount(), 100u);
    for (size_t i = 0; i < 100; ++i) EXPECT_EQ(list->Children()[i]->Name(), "I" + std::to_string(2 * i + 1));
}

TEST_F(Fixture, DestroyDuringUpdateSkipsLaterUpdatesOfTheVictim) {
    engine.Tick(0.016f);
    Take();
    // a updates before b, so b is already marked when its turn comes in this same frame. The test
    // runs one such frame only, as on a second the path would give null.
    P("A")->onUpdate = [this](Probe&) { Find("A/B")->Destroy(); };
    engine.Tick(0.016f);
    EXPECT_EQ(Take(), (Log{"a.Update", "b.OnDisable", "b.OnDestroy"}));
}

TEST_F(Fixture, DestroyInsideASlotCallIsSafe) {
    engine.Tick(0.016f);
    Take();
    Signal<void()> slot;
    Connection first = slot.Connect([this] { Find("A")->Destroy(); });
    // Slots run in the order they were connected, so this one looks for A just after it was
    // destroyed, before its hooks have run.
    Connection second = slot.Connect([this] { g_log.push_back(Find("A") ? "found" : "gone"); });
    slot();
    engine.Tick(0.016f);
    EXPECT_EQ(Take(), (Log{"gone", "a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}));
}

// SetActive runs its hooks right away, even inside Update. b gets one OnDisable and one OnEnable,
// no second Start, and its Update still runs once in that frame.
TEST_F(Fixture, HideAndShowInsideUpdateKeepsPairsBalanced) {
    engine.Tick(0.016f);
    Take();
    P("A")->onUpdate = [this](Probe&) {
        Find("A/B")->SetActive(false);
        Find("A/B")->SetActive(true);
    };
    engine.Tick(0.016f);
    EXPECT_EQ(Take(), (Log{"a.Update", "b.OnDisable", "b.OnEnable", "b.Update"}));
}

TEST(FixedSteps, CarryLeftoverTimeAndRunSeveralPerFrame) {
    Engine engine;
    engine.Scenes().Register("F", [](Scene& s, Engine&) { s.Root().CreateChild("N")->AddComponent<Probe>("n"); });
    engine.Scenes().LoadScene("F");
    engine.Tick(0);
    auto* p = engine.Scenes().ActiveScene()->Find("N")->GetComponent<Probe>();
    // totalSteps counts from the start of the test, not per frame. A step is 0.02 s, so the last
    // frame of 0.001 s is too short to add one.
    struct Step {
        float dt;
        int totalSteps;
    };
    // 0.015 + 0.015 = 0.03 -> 1 step, 0.01 carried; + 0.05 = 0.06 -> 3 more; timeScale 0 -> none.
    for (Step s : {Step{0.015f, 0}, Step{0.015f, 1}, Step{0.05f, 4}, Step{0.001f, 4}}) {
        engine.Tick(s.dt);
        EXPECT_EQ(p->fixedSteps, s.totalSteps) << "after a frame of " << s.dt;
    }
    engine.GetTime().timeScale = 0;
    engine.Tick(1.0f);
    EXPECT_EQ(p->fixedSteps, 4);
}

TEST(AsyncSceneLoad, ProgressStopsAtNinetyPercentUntilActivation) {
    Engine engine;
    BuildScene(engine);
    g_log.clear();
    auto op = engine.Scenes().LoadSceneAsync("S");
    ASSERT_TRUE(op);
    EXPECT_EQ(engine.Scenes().LoadSceneAsync("Nope"), nullptr);
    EXPECT_EQ(op->progress, 0);
    // The first frame builds the scene and stops at 0.9; the second activates it. Code that waits
    // for progress to reach 1 is thus waiting for the activation, not for the building.
    engine.Tick(0.016f);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(engine.Scenes().ActiveScene(), nullptr);
    EXPECT_TRUE(g_log.empty()) << "a built scene stays dormant until it activates";
    engine.Tick(0.016f);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "S");
}

TEST(Persistence, MarkedNodesSurviveSceneLoads) {
    Engine engine;
    BuildScene(engine);
    engine.Scenes().LoadScene("S");
    engine.Tick(0);
    g_log.clear();
    engine.DontDestroyOnLoad(engine.Scenes().ActiveScene()->Find("A/B"));  // moves its top-level node A
    engine.Scenes().LoadScene("Other");
    engine.Tick(0);
    ASSERT_NE(engine.PersistentRoot().Find("A/B"), nullptr);
    // a and b start here because the only frame before this was the one that loaded them. The move
    // itself triggers no OnDisable or OnEnable, while C, left behind in S, is destroyed before x
    // wakes.
    EXPECT_EQ(g_log, (Log{"a.Start", "b.Start", "a.Update", "b.Update", "c.OnDestroy", "x.Awake", "x.OnEnable"}));
}

TEST(Templates, InstantiateUnderParentKeepsLocalTransformAndLoadsAsync) {
    Engine engine;
    BuildScene(engine);
    engine.Scenes().LoadScene("S");
    engine.Tick(0);
    engine.GetResources().Register("Popups/Test", [](Engine&) {
        auto n = Node::Create("Popup");
        n->SetLocalPosition({10, 20, 0});
        n->AddComponent<Probe>("p");
        return n;
    });
    auto request = engine.GetResources().LoadAsync("Popups/Test");
    // A missing template still completes, with a null asset, so a wait on isDone ends and the
    // asset has to be checked afterwards.
    auto missing = engine.GetResources().LoadAsync("Popups/Missing");
    EXPECT_FALSE(request->isDone);
    engine.Tick(0.016f);
    ASSERT_TRUE(request->isDone && missing->isDone);
    EXPECT_EQ(missing->asset, nullptr);
    Node* parent = engine.Scenes().ActiveScene()->Find("A");
    // Moved off the origin so that a kept local position and a kept world position differ: local
    // (10, 20, 0) lands at world (110, 20, 0).
    parent->SetLocalPosition({100, 0, 0});
    Node* a = engine.GetResources().Instantiate(request->asset, parent);
    Node* b = engine.GetResources().Instantiate(request->asset, parent);
    ASSERT_TRUE(a && b && a != b);
    EXPECT_EQ(a->LocalPosition(), (Vec3{10, 20, 0}));
    EXPECT_EQ(a->WorldPosition(), (Vec3{110, 20, 0}));
    EXPECT_EQ(engine.GetResources().Instantiate("Popups/Missing", parent), nullptr);
}

TEST(Transform, EulerAppliesZThenXThenY) {
    Node n;
    n.SetLocalEulerAngles({0, 0, 90});
    const Vec3 p = n.WorldMatrix().TransformPoint({1, 0, 0});
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, 1, 1e-6);
    // z 90 then x 90: (1,0,0) -> (0,1,0) -> (0,0,1); then y 90: (0,0,1) -> (1,0,0).
    n.SetLocalEulerAngles({90, 90, 90});
    // This point tells the orders apart: x, then z, then y would leave it at (0,1,0), and z, then
    // y, then x would give (0,0,1).
    const Vec3 q = n.WorldMatrix().TransformPoint({1, 0, 0});
    EXPECT_NEAR(q.x, 1, 1e-5);
    EXPECT_NEAR(q.y, 0, 1e-5);
    EXPECT_NEAR(q.z, 0, 1e-5);
}

} // namespace
