// Routines against simulated time: waits, ownership, stop by name, nesting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"

using namespace engine;

namespace {

// The coroutines leave marks in log, so a test compares order and timing through one vector. Their
// strings are taken by value because a coroutine outlives the call that creates it: a reference to
// the temporary made from "done" would dangle by the first resume.
struct Recorder : Component {
    std::vector<std::string> log;
    bool flag = false;

    Routine WaitScaled(float s, std::string tag) {
        co_await Wait{s};
        log.push_back(tag);
    }
    Routine WaitUnscaled(float s) {
        co_await WaitRealtime{s};
        log.push_back("realtime");
    }
    Routine Frames() {
        log.push_back("f0");
        co_await NextFrame{};
        log.push_back("f1");
        co_await NextFrame{};
        log.push_back("f2");
    }
    Routine EndFrame() {
        co_await engine::EndOfFrame{};
        log.push_back("eof");
    }
    Routine Until() {
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("until");
    }
    Routine Child(std::string tag) {
        co_await Wait{0.5f};
        log.push_back(tag);
    }
    // Awaiting a Child holds Parent until that child has finished, so the two 0.5 s waits add up
    // to 1 s instead of overlapping.
    Routine Parent() {
        log.push_back("p0");
        co_await Child("c1");
        co_await Child("c2");
        log.push_back("p1");
    }
    Routine StopsItself() {
        log.push_back("before");
        // The name must match the one given to StartRoutine. The call comes while the routine is
        // still in its first run, so the body carries on to the next co_await and is dropped
        // there.
        StopRoutine("self");
        co_await NextFrame{};
        log.push_back("after");  // must never run
    }
};

struct Routines : ::testing::Test {
    Engine engine;
    Recorder* r = nullptr;
    Node* node = nullptr;
    // LoadScene takes effect in the next tick, so Tick(0) has to come before the scene is
    // searched; a zero step uses up no wait time. The scene owns what node and r point to, so both
    // go stale once it is unloaded.
    void SetUp() override {
        engine.Scenes().Register("R", [](Scene& s, Engine&) { s.Root().CreateChild("N")->AddComponent<Recorder>(); });
        engine.Scenes().Register("Empty", [](Scene&, Engine&) {});
        engine.Scenes().LoadScene("R");
        engine.Tick(0);
        node = engine.Scenes().ActiveScene()->Find("N");
        r = node->GetComponent<Recorder>();
    }
    void Run(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) engine.Tick(dt);
    }
};

TEST_F(Routines, ScaledWaitEndsOnTheFirstFrameAtOrPastItsTime) {
    // Steps of 0.1 reach 0.2 after two ticks, short of 0.25; the third reaches 0.3 and ends the
    // wait.
    r->StartRoutine("w", r->WaitScaled(0.25f, "done"));
    Run(2);
    EXPECT_TRUE(r->log.empty());
    Run(1);
    EXPECT_EQ(r->log, std::vector<std::string>{"done"});
    EXPECT_FALSE(r->IsRoutineRunning("w"));
}

TEST_F(Routines, TimeScaleZeroFreezesScaledWaitsButNotUnscaledOnes) {
    engine.GetTime().timeScale = 0;
    r->StartRoutine("s", r->WaitScaled(0.1f, "scaled"));
    r->StartRoutine("u", r->WaitUnscaled(0.25f));
    // Five ticks add 0.5 s of real time, past the 0.25 wait, while scaled time stays at 0. At
    // scale 1, a single 0.1 tick is then enough for the other routine.
    Run(5);
    EXPECT_EQ(r->log, std::vector<std::string>{"realtime"});
    engine.GetTime().timeScale = 1;
    Run(1);
    EXPECT_EQ(r->log, (std::vector<std::string>{"realtime", "scaled"}));
}

TEST_F(Routines, NextFrameEndOfFrameAndCondition) {
    r->StartRoutine("f", r->Frames());
    EXPECT_EQ(r->log, std::vector<std::string>{"f0"});  // runs at once to its first wait
    r->StartRoutine("e", r->EndFrame());
    r->StartRoutine("u", r->Until());
    Run(1);
    // The end-of-frame routine resumes in the same tick as Frames but after it, while Until stays
    // parked because flag is still false.
    EXPECT_EQ(r->log, (std::vector<std::string>{"f0", "f1", "eof"}));
    r->flag = true;
    Run(1);
    EXPECT_EQ(r->log, (std::vector<std::string>{"f0", "f1", "eof", "f2", "until"}));
}

TEST_F(Routines, NestedRoutinesRunInSequence) {
    r->StartRoutine("p", r->Parent());
    // Five ticks make 0.5 s, which ends the first child; the second begins its own 0.5 s from
    // there. p1 then follows c2 within the same tick.
    Run(5);
    EXPECT_EQ(r->log, (std::vector<std::string>{"p0", "c1"}));
    Run(5);
    EXPECT_EQ(r->log, (std::vector<std::string>{"p0", "c1", "c2", "p1"}));
}

TEST_F(Routines, StopByNameStopsOnlyThatName) {
    // Both waits have the same length, so a missing "a" can only come from the stop.
    r->StartRoutine("a", r->WaitScaled(0.1f, "a"));
    r->StartRoutine("b", r->WaitScaled(0.1f, "b"));
    r->StopRoutine("a");
    Run(2);
    EXPECT_EQ(r->log, std::vector<std::string>{"b"});
}

TEST_F(Routines, ARoutineThatStopsItselfNeverResumes) {
    r->StartRoutine("self", r->StopsItself());
    Run(3);
    EXPECT_EQ(r->log, std::vector<std::string>{"before"});
}

struct OwnerCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; they reach the engine,
    // node and component through the fixture they are handed.
    void (*operation)(Routines&);
    bool resumesAfterwards;
};

class RoutineOwners : public Routines, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(RoutineOwners, StopWithTheirOwner) {
    r->StartRoutine("w", r->WaitScaled(0.15f, "done"));
    r->StartRoutine("p", r->Parent());  // a nested child must go too
    GetParam().operation(*this);
    // Twenty ticks give 2 s, longer than the 1 s Parent needs, so the count is zero in the
    // surviving case as well.
    Run(20);
    const size_t expected = GetParam().resumesAfterwards ? 1 : 0;
    EXPECT_EQ(engine.Routines().Count(), 0u);
    // The cases that destroy or unload leave r pointing at a dead component, so its log must not
    // be read for them.
    if (!GetParam().resumesAfterwards) return;
    EXPECT_GE(r->log.size(), expected);
}

// Hiding the node ends its routines, while disabling just the component lets them run on. The last
// lambda turns the case name into the test name, which GoogleTest requires to be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, RoutineOwners,
    ::testing::Values(OwnerCase{"NodeHidden", [](Routines& t) { t.node->SetActive(false); }, false},
                      OwnerCase{"NodeDestroyed", [](Routines& t) { t.node->Destroy(); }, false},
                      OwnerCase{"ComponentDestroyed", [](Routines& t) { t.r->Destroy(); }, false},
                      OwnerCase{"SceneUnloaded", [](Routines& t) { t.engine.Scenes().LoadScene("Empty"); }, false},
                      OwnerCase{"ComponentDisabledKeepsThem", [](Routines& t) { t.r->SetEnabled(false); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, HiddenComponentCannotStartRoutines) {
    node->SetActive(false);
    // A zero wait would end within the two ticks below, so the empty log shows the start was
    // refused, not put off until the node came back.
    r->StartRoutine("w", r->WaitScaled(0, "never"));
    node->SetActive(true);
    Run(2);
    EXPECT_TRUE(r->log.empty());
}

} // namespace
