// Step sequences: order, delays, cancel, owner loss, and a wheel turned frame by frame
// by the change of value tweens.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/tween/StepSequence.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Sequences : ::testing::Test {
    Engine engine;
    Node* owner = nullptr;
    std::vector<std::string> log;

    void SetUp() override { owner = engine.PersistentRoot().CreateChild("Owner"); }
    void Run(int frames, float dt) {
        for (int i = 0; i < frames; ++i)
            engine.Tick(dt);
    }
    // A step that logs its start and finishes after a bound value tween of `seconds`.
    StepSequence::Step Timed(StepSequence& seq, std::string name, float seconds) {
        return [this, &seq, name, seconds](const StepSequence::Done& done) {
            log.push_back(name);
            seq.Value(0, 1, seconds, nullptr).OnComplete([this, name, done] {
                log.push_back(name + " done");
                done();
            });
        };
    }
};

TEST_F(Sequences, StepsRunOneAfterAnotherWithDelaysBetween) {
    StepSequence seq(engine.Tweens(), owner);
    seq.Append(Timed(seq, "a", 0.5f))
        .AppendDelay(0.25f)
        .AppendCallback([&] { log.push_back("instant"); })
        .Append(Timed(seq, "b", 0.5f))
        .OnEnd([&] {
            EXPECT_FALSE(seq.IsRunning());
            log.push_back("end");
        });
    seq.Play();
    EXPECT_TRUE(seq.IsRunning());
    EXPECT_EQ(log, std::vector<std::string>{"a"}); // the first step starts at once
    seq.Play();                                    // ignored while running
    EXPECT_EQ(log.size(), 1u);

    Run(2, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a done"}));
    Run(1, 0.25f); // the delay ends; the instant step and b start in the same frame
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a done", "instant", "b"}));
    Run(2, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a done", "instant", "b", "b done", "end"}));
    EXPECT_FALSE(seq.IsRunning());

    // It plays again from the start.
    log.clear();
    seq.Play();
    EXPECT_EQ(log, std::vector<std::string>{"a"});
}

TEST_F(Sequences, StepsDoneAtOnceChainWithoutWaitingAndASecondDoneIsIgnored) {
    StepSequence seq(engine.Tweens(), owner);
    for (int i = 0; i < 3; ++i)
        seq.Append([&, i](const StepSequence::Done& done) {
            log.push_back("s" + std::to_string(i));
            done();
            done(); // must not skip the next step
        });
    seq.OnEnd([&] { log.push_back("end"); }).Play();
    EXPECT_EQ(log, (std::vector<std::string>{"s0", "s1", "s2", "end"}));
}

TEST_F(Sequences, CancelStopsTheStepAndItsTweensWithoutCompleting) {
    StepSequence seq(engine.Tweens(), owner);
    float value = 0;
    StepSequence::Done kept;
    seq.Append([&](const StepSequence::Done& done) {
           kept = done;
           seq.Value(0, 10, 1, [&](float v) { value = v; }).SetEase(Ease::Linear).OnComplete(done);
       })
        .Append(Timed(seq, "next", 0.1f))
        .OnEnd([&] { log.push_back("end"); });
    seq.Play();
    Run(1, 0.5f);
    EXPECT_FLOAT_EQ(value, 5);

    seq.Cancel();
    EXPECT_FALSE(seq.IsRunning());
    Run(4, 0.5f);
    EXPECT_FLOAT_EQ(value, 5); // the value tween stopped where it was
    kept();                    // a late done of the cancelled run does nothing
    Run(2, 0.5f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);

    // After a cancel it plays again from the first step.
    seq.Play();
    Run(3, 0.5f);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"next", "next done", "end"}));
}

TEST_F(Sequences, AnOwnerDestroyedMidwayEndsTheSequenceSilently) {
    StepSequence seq(engine.Tweens(), owner);
    float value = 0;
    seq.Append([&](const StepSequence::Done& done) {
           seq.Value(0, 10, 1, [&](float v) { value = v; }).OnComplete(done);
       })
        .Append(Timed(seq, "next", 0.1f))
        .OnEnd([&] { log.push_back("end"); });
    seq.Play();
    Run(1, 0.5f);
    const float before = value;

    owner->Destroy();
    Run(4, 0.5f);
    EXPECT_EQ(value, before);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(seq.IsRunning());
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);
    seq.Play(); // a gone owner plays nothing
    EXPECT_TRUE(log.empty());
}

TEST_F(Sequences, DroppingTheLastHandleOfAnIdleSequenceIsSafe) {
    auto seq = std::make_unique<StepSequence>(engine.Tweens(), owner);
    seq->AppendDelay(0.5f).OnEnd([&] { log.push_back("end"); });
    seq->Play();
    seq.reset(); // the waiting delay keeps it alive: it still ends
    Run(2, 0.5f);
    EXPECT_EQ(log, std::vector<std::string>{"end"});
}

// A wheel turned each frame by the change of a value tween, over a back-swing, a main
// spin with an ease and a settle-back: the net turn is the main spin's target exactly
// enough for a pointer to land on its sector.
TEST_F(Sequences, PerFrameDeltasOfValueTweensAddUpToTheWholeTurn) {
    struct Wheel : Component {
        float angle = 0;
        float last = 0;
        StepSequence seq;
        void Turn(float v) {
            angle += v - last;
            last = v;
        }
    };
    auto* wheel = owner->AddComponent<Wheel>();
    const float swing = 5, turn = 495;
    wheel->seq = StepSequence(engine.Tweens(), wheel);
    auto valueStep = [wheel](float to, float seconds, Ease ease) {
        return [wheel, to, seconds, ease](const StepSequence::Done& done) {
            wheel->last = 0;
            wheel->seq.Value(0, to, seconds, [wheel](float v) { wheel->Turn(v); })
                .SetEase(ease)
                .OnComplete(done);
        };
    };
    bool ended = false;
    wheel->seq.Append(valueStep(-swing, 0.2f, Ease::Linear))
        .Append(valueStep(turn + 2 * swing, 1, Ease::OutQuart))
        .Append(valueStep(-swing, 0.2f, Ease::Linear))
        .OnEnd([&] { ended = true; });
    wheel->seq.Play();
    float lowest = 0;
    for (int i = 0; i < 100 && !ended; ++i) {
        engine.Tick(1 / 60.f);
        lowest = std::min(lowest, wheel->angle);
    }
    EXPECT_TRUE(ended);
    EXPECT_NEAR(lowest, -swing, 1e-3);
    EXPECT_NEAR(wheel->angle, turn, 1e-3);
}

} // namespace
