// Tweens against the engine's simulated clock: values, delays, loops, time scale,
// control by target, and tweens whose target goes away.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Stand-ins with the fields the fade and fill tweens touch.
struct FakeImage : Component {
    Color color = Color::White();
    float fillAmount = 1;
};
struct FakeGroup : Component {
    float alpha = 1;
};

struct Tweens : ::testing::Test {
    Engine engine;
    Node* node = nullptr;
    TweenManager& tweens = engine.Tweens();
    int completed = 0;
    std::function<void()> CountCompletion() {
        return [this] { ++completed; };
    }

    void SetUp() override { node = engine.PersistentRoot().CreateChild("N"); }
    void Run(int frames, float dt) {
        for (int i = 0; i < frames; ++i)
            engine.Tick(dt);
    }
    float X() const { return node->LocalPosition().x; }
};

TEST_F(Tweens, EachKindMovesItsValueAndLandsExactlyOnTheEnd) {
    Node* parent = engine.PersistentRoot().CreateChild("Parent");
    parent->SetLocalPosition({100, 0, 0});
    Node* child = parent->CreateChild("Child");
    auto* image = node->AddComponent<FakeImage>();
    auto* group = node->AddComponent<FakeGroup>();
    float any = 0.1f;

    struct Case {
        std::string name;
        std::function<Tween()> start;
        std::function<float()> read; // the tweened value (one axis for vectors)
        float from, to;
    };
    const std::vector<Case> cases = {
        {"local move",
         [&] {
             return tweens.LocalMove(*node, {0.7f, 2, 0}, 0.3f);
         },
         [&] { return node->LocalPosition().x; }, 0.f, 0.7f},
        {"world move",
         [&] {
             return tweens.Move(*child, {103.3f, 0, 0}, 0.3f);
         },
         [&] { return child->WorldPosition().x; }, 100.f, 103.3f},
        {"scale",
         [&] {
             return tweens.Scale(*node, {0.35f, 0.35f, 1}, 0.3f);
         },
         [&] { return node->LocalScale().x; }, 1.f, 0.35f},
        {"rotate",
         [&] {
             return tweens.LocalRotate(*node, {0, 0, -33.3f}, 0.3f);
         },
         [&] { return node->LocalEulerAngles().z; }, 0.f, -33.3f},
        {"image alpha", [&] { return tweens.Fade(*image, 0.3f, 0.3f); }, [&] { return image->color.a; }, 1.f,
         0.3f},
        {"group alpha", [&] { return tweens.Fade(*group, 0.3f, 0.3f); }, [&] { return group->alpha; }, 1.f,
         0.3f},
        {"fill", [&] { return tweens.Fill(*image, 0.1f, 0.3f); }, [&] { return image->fillAmount; }, 1.f,
         0.1f},
        {"any float", [&] { return tweens.To([&] { return any; }, [&](float v) { any = v; }, 0.7f, 0.3f); },
         [&] { return any; }, 0.1f, 0.7f},
    };
    for (const Case& c : cases) {
        completed = 0;
        Tween t = c.start().SetEase(Ease::Linear).OnComplete(CountCompletion());
        Run(1, 0.15f);
        EXPECT_NEAR(c.read(), (c.from + c.to) / 2, 1e-4) << c.name;
        Run(1, 0.1f);
        EXPECT_EQ(completed, 0) << c.name;
        Run(1, 0.1f); // past the end: the value is the end, not from + (to - from) * 1
        EXPECT_EQ(c.read(), c.to) << c.name;
        EXPECT_EQ(completed, 1) << c.name;
        EXPECT_FALSE(t.IsActive()) << c.name;
    }
    EXPECT_EQ(node->LocalPosition(), Vec3(0.7f, 2, 0)); // every axis of a vector lands too
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Tweens, DefaultEaseIsOutQuad) {
    tweens.LocalMove(*node, {100, 0, 0}, 1);
    Run(1, 0.5f);
    EXPECT_FLOAT_EQ(X(), 75); // 1 - (1 - 0.5)^2
}

TEST_F(Tweens, DelayWaitsThenReadsTheStartValueAndCarriesLeftoverTime) {
    tweens.LocalMove(*node, {10, 0, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Run(1, 0.25f);
    EXPECT_EQ(X(), 0);
    node->SetLocalPosition({4, 0, 0}); // moved during the delay: the tween starts from here
    Run(1, 0.5f);                      // 0.25 of delay left, 0.25 into the tween
    EXPECT_FLOAT_EQ(X(), 4 + 6 * 0.25f);
    Run(1, 0.75f);
    EXPECT_EQ(X(), 10);
}

TEST_F(Tweens, LoopsRestartYoyoAndForever) {
    struct Case {
        int loops;
        LoopType type;
        std::vector<float> expected; // X after each 0.5 s frame of a 1 s linear tween 0 -> 10
        bool finishes;
    };
    const std::vector<Case> cases = {
        {3, LoopType::Restart, {5, 0, 5, 0, 5, 10}, true},
        {2, LoopType::Yoyo, {5, 10, 5, 0, 0}, true}, // an even yoyo ends on its start
        {3, LoopType::Yoyo, {5, 10, 5, 0, 5, 10}, true},
        {-1, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 5, 0}, false},
        {0, LoopType::Restart, {5, 10}, true}, // below 1 means once
    };
    for (const Case& c : cases) {
        node->SetLocalPosition({});
        completed = 0;
        Tween t = tweens.LocalMove(*node, {10, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        t.OnComplete(CountCompletion());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            Run(1, 0.5f);
            EXPECT_NEAR(X(), c.expected[i], 1e-4) << c.loops << " loops, frame " << i;
        }
        EXPECT_EQ(t.IsActive(), !c.finishes) << c.loops;
        EXPECT_EQ(completed, c.finishes ? 1 : 0) << c.loops;
        t.Kill();
    }
}

TEST_F(Tweens, LongFramesSpanWholeLoops) {
    Tween t = tweens.LocalMove(*node, {10, 0, 0}, 0.1f)
                  .SetEase(Ease::Linear)
                  .SetLoops(5)
                  .OnComplete(CountCompletion());
    Run(1, 0.25f); // two loops and a half
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_TRUE(t.IsActive());
    Run(1, 10);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(completed, 1);

    // An endless loop with a tiny duration under a huge frame neither hangs nor drifts.
    Tween forever = tweens.Value(0, 1, 1e-4f, nullptr).SetLoops(-1);
    Run(1, 1e4f);
    EXPECT_TRUE(forever.IsActive());
}

TEST_F(Tweens, UnscaledTweensRunUnderATimeScaleOfZero) {
    Node* other = engine.PersistentRoot().CreateChild("Other");
    engine.GetTime().timeScale = 0;
    tweens.LocalMove(*node, {10, 0, 0}, 1).SetEase(Ease::Linear);
    tweens.LocalMove(*other, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetUnscaled();
    Run(3, 0.5f);
    EXPECT_EQ(X(), 0);
    EXPECT_FLOAT_EQ(other->LocalPosition().x, 10);
    engine.GetTime().timeScale = 2;
    Run(1, 0.25f);
    EXPECT_FLOAT_EQ(X(), 5);
}

TEST_F(Tweens, PausePlayAndKillByTarget) {
    Node* other = engine.PersistentRoot().CreateChild("Other");
    Tween move = tweens.LocalMove(*node, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete(CountCompletion());
    tweens.Scale(*node, {2, 2, 2}, 1).SetEase(Ease::Linear).OnComplete(CountCompletion());
    tweens.LocalMove(*other, {10, 0, 0}, 2).SetEase(Ease::Linear).OnComplete(CountCompletion());
    Run(1, 0.25f);

    EXPECT_EQ(tweens.Pause(*node), 2);
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_TRUE(tweens.IsTweening(*node)); // paused still counts
    Run(2, 0.25f);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    EXPECT_FLOAT_EQ(other->LocalPosition().x, 3.75f);

    EXPECT_EQ(tweens.Play(*node), 2);
    Run(1, 0.25f);
    EXPECT_FLOAT_EQ(X(), 5); // resumed where it stopped

    EXPECT_EQ(tweens.Kill(*node), 2);
    EXPECT_FALSE(tweens.IsTweening(*node));
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(tweens.Kill(*other, /*complete=*/true), 1);
    EXPECT_EQ(other->LocalPosition().x, 10);
    EXPECT_EQ(completed, 1); // only the completed kill called back
    Run(4, 0.25f);
    EXPECT_FLOAT_EQ(X(), 5); // killed tweens never move again
    EXPECT_EQ(completed, 1);
}

// Calls by target find exactly the target's live tweens through rebinding and slot reuse,
// and a completing kill calls back in the order the tweens were made.
TEST_F(Tweens, ByTargetFollowsRebindingAndReusedSlots) {
    Node* other = engine.PersistentRoot().CreateChild("Other");
    std::vector<int> order;
    Tween moved = tweens.LocalMove(*node, {10, 0, 0}, 1);
    moved.SetTarget(*other);
    EXPECT_EQ(tweens.Kill(*node), 0);
    EXPECT_TRUE(tweens.IsTweening(*other));
    EXPECT_EQ(tweens.Kill(*other), 1);
    Run(1, 0.1f); // the ended slots are freed and made again below
    for (int i = 0; i < 4; ++i) {
        Node* target = i % 2 ? other : node;
        tweens.Value(0, 1, 1, [](float) {}).SetTarget(*target).OnComplete([&order, i] { order.push_back(i); });
    }
    tweens.LocalMove(*other, {1, 0, 0}, 1).OnComplete([&order] { order.push_back(9); });
    EXPECT_EQ(tweens.Pause(*other), 3);
    EXPECT_EQ(tweens.Kill(*other, /*complete=*/true), 3);
    EXPECT_EQ(tweens.Kill(*node, /*complete=*/true), 2);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 9, 0, 2}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Tweens, CompletingATweenStillInItsDelayReadsItsStartFirst) {
    node->SetLocalPosition({3, 0, 0});
    Tween t = tweens.LocalMove(*node, {10, 0, 0}, 1).SetDelay(5).SetLoops(2, LoopType::Yoyo);
    t.OnComplete(CountCompletion());
    t.Complete();
    EXPECT_EQ(X(), 3); // an even yoyo completes on its start
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, ATweenWhoseTargetIsDestroyedEndsWithoutCallingBack) {
    Node* parent = engine.PersistentRoot().CreateChild("Parent");
    Node* child = parent->CreateChild("Child");
    auto* image = child->AddComponent<FakeImage>();
    float sideValue = 0;
    Tween move = tweens.LocalMove(*child, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete(CountCompletion());
    tweens.Fade(*image, 0, 1).OnComplete(CountCompletion());
    // A bare value bound to the node by SetTarget dies with it too.
    tweens.Value(0, 1, 1, [&](float v) { sideValue = v; }).SetTarget(*child).OnComplete(CountCompletion());
    Run(1, 0.5f);
    const float valueBefore = sideValue;

    parent->Destroy(); // gone at once; the tweens must not touch it again
    EXPECT_FALSE(tweens.IsTweening(*child));
    Run(4, 0.5f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(sideValue, valueBefore);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Tweens, ADestroyedTargetIsNeitherCompletedByKillNorCalledBackAfterItsSetter) {
    Node* a = engine.PersistentRoot().CreateChild("A");
    tweens.LocalMove(*a, {10, 0, 0}, 1).OnComplete(CountCompletion());
    a->Destroy();
    EXPECT_EQ(tweens.Kill(*a, /*complete=*/true), 1);
    EXPECT_EQ(completed, 0);

    // The value's own update destroys the owner on the last step: no completion.
    Node* b = engine.PersistentRoot().CreateChild("B");
    tweens
        .Value(0, 1, 0.5f,
               [&](float v) {
                   if (v == 1) b->Destroy();
               })
        .SetTarget(*b)
        .OnComplete(CountCompletion());
    Run(2, 0.5f);
    EXPECT_EQ(completed, 0);
}

TEST_F(Tweens, CallbacksMayStartAndKillTweens) {
    Node* other = engine.PersistentRoot().CreateChild("Other");
    Tween otherMove;
    // Made first, so it steps first: its completion chains a return trip and kills the
    // other node's tween before that tween's turn in the same frame.
    tweens.LocalMove(*node, {10, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        EXPECT_FALSE(tweens.IsTweening(*node)); // a finished tween no longer counts
        tweens.LocalMove(*node, {0, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete(CountCompletion());
        otherMove.Kill();
    });
    otherMove = tweens.LocalMove(*other, {10, 0, 0}, 1).SetEase(Ease::Linear);
    Run(1, 0.5f);
    EXPECT_EQ(X(), 10);                     // the new tween waits for the next frame
    EXPECT_EQ(other->LocalPosition().x, 0); // killed before its step
    EXPECT_TRUE(tweens.IsTweening(*node));
    Run(1, 0.25f);
    EXPECT_FLOAT_EQ(X(), 5);
    Run(1, 0.25f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(completed, 1);

    // A tween that kills itself from its own update stops there.
    int updates = 0;
    completed = 0;
    Tween self;
    self = tweens.Value(0, 1, 1, [&](float) {
        ++updates;
        self.Kill();
    });
    self.OnComplete(CountCompletion());
    Run(3, 0.5f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completed, 0);
}

TEST_F(Tweens, AStaleHandleDoesNotReachTheTweenThatReusesItsSlot) {
    Tween first = tweens.LocalMove(*node, {10, 0, 0}, 0.1f);
    Run(2, 0.1f);
    ASSERT_FALSE(first.IsActive());
    Tween second = tweens.LocalMove(*node, {20, 0, 0}, 1).SetEase(Ease::Linear);
    first.SetDelay(5).SetEase(Ease::InBack).Kill();
    EXPECT_TRUE(second.IsActive());
    Run(1, 1);
    EXPECT_EQ(X(), 20);
    Tween none; // a default handle is inert
    none.SetLoops(3).Kill(true);
    EXPECT_FALSE(none.IsActive());
}

TEST_F(Tweens, ValueTweenReportsEveryFrameAndEndsOnItsEnd) {
    std::vector<float> values;
    tweens.Value(2, -3.3f, 1, [&](float v) { values.push_back(v); })
        .SetEase(Ease::InOutSine)
        .OnComplete(CountCompletion());
    Run(10, 0.1f);
    Run(1, 0.1f); // ten float steps of 0.1 may fall just short of 1
    ASSERT_GE(values.size(), 10u);
    EXPECT_EQ(values.back(), -3.3f);
    EXPECT_NEAR(values[4], 2 + (-5.3f) * 0.5f, 1e-5); // InOutSine(0.5) = 0.5
    EXPECT_EQ(completed, 1);

    // A zero duration sets the end on its first step.
    float v = 0;
    tweens.Value(0, 7, 0, [&](float x) { v = x; });
    Run(1, 0);
    EXPECT_EQ(v, 7);
}

TEST_F(Tweens, KillAllEndsEverythingSilently) {
    tweens.LocalMove(*node, {10, 0, 0}, 1).OnComplete(CountCompletion());
    tweens.Delay(0.1f).OnComplete(CountCompletion());
    tweens.KillAll();
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    Run(3, 0.5f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(X(), 0);
}

} // namespace
