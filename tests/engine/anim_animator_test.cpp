// Animator: key interpolation, the properties it drives, events once per pass, loops, ends,
// interruptions from listeners, speeds and time scales, and the default state on enable.
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

AnimatorState EventState(const char* name, std::vector<AnimationEvent> events, float length,
                         bool loop = false) {
    AnimatorState st;
    st.name = name;
    st.events = std::move(events);
    st.length = length;
    st.loop = loop;
    return st;
}

// A scene with one node "Part" (a sprite and an animator) and a child "Part/Child".
// Every event the animator fires is recorded by name, and so is the end of a state.
struct AnimFixture : ::testing::Test {
    Engine engine;
    Node* part = nullptr;
    Animator* anim = nullptr;
    SpriteRenderer* sprite = nullptr;
    std::vector<std::string> fired;

    void SetUp() override {
        engine.Scenes().Register("T", [this](Scene& s, Engine&) {
            part = s.Root().CreateChild("Part");
            part->CreateChild("Child");
            sprite = part->AddComponent<SpriteRenderer>();
            anim = part->AddComponent<Animator>();
        });
        engine.Scenes().LoadScene("T");
        engine.Tick(0);
        anim->onStateEnd = [this](const std::string& state) { fired.push_back("end:" + state); };
    }
    void Listen(std::initializer_list<const char*> names) {
        for (const char* n : names)
            anim->AddEventListener(n, [this, n] { fired.push_back(n); });
    }
    void Ticks(std::initializer_list<float> dts) {
        for (float dt : dts)
            engine.Tick(dt);
    }
};

TEST_F(AnimFixture, CurvesInterpolateTheirKeysAndHoldTheEnds) {
    AnimatorState st;
    st.name = "Pop";
    st.curves = {
        {AnimProperty::Scale, {{0, 0}, {1, 2}, {2, 2}}},
        {AnimProperty::PositionX, {{0, 0, Ease::OutQuad}, {1, 4}}},
        {AnimProperty::RotationZ, {{2, 90}, {0, 0}}}, // out of order: sorted when added
        {AnimProperty::Alpha, {{0, 1}, {2, 0}}},
        {AnimProperty::PositionY, {{0.5f, 10}, {1.5f, 20}}, "Child"},
        {AnimProperty::ScaleY, {{0, 1}}, "Missing"}, // no such node: skipped
    };
    anim->AddState(st);
    part->SetLocalPosition({0, 7, 3});

    struct Case {
        float time, scale, x, rotation, alpha, childY;
    } cases[] = {
        {0, 0, 0, 0, 1, 10},                                        // Play applies the first pose at once
        {0.25f, 0.5f, 4 * (1 - 0.75f * 0.75f), 11.25f, 0.875f, 10}, // before the child's first key
        {0.5f, 1, 3, 22.5f, 0.75f, 10},
        {1, 2, 4, 45, 0.5f, 15},
        {1.5f, 2, 4, 67.5f, 0.25f, 20},
        {2, 2, 4, 90, 0, 20},
        {3, 2, 4, 90, 0, 20}, // ended: the last pose holds
    };
    Node* child = part->Find("Child");
    anim->Play("Pop");
    float now = 0;
    for (const auto& c : cases) {
        engine.Tick(c.time - now);
        now = c.time;
        SCOPED_TRACE("t = " + std::to_string(c.time));
        EXPECT_NEAR(part->LocalScale().x, c.scale, 1e-5f);
        EXPECT_EQ(part->LocalScale().x, part->LocalScale().z);
        EXPECT_NEAR(part->LocalPosition().x, c.x, 1e-5f);
        EXPECT_EQ(part->LocalPosition().y, 7); // channels without a curve are left alone
        EXPECT_EQ(part->LocalPosition().z, 3);
        EXPECT_NEAR(part->LocalEulerAngles().z, c.rotation, 1e-4f);
        EXPECT_NEAR(sprite->color.a, c.alpha, 1e-5f);
        EXPECT_NEAR(child->LocalPosition().y, c.childY, 1e-5f);
    }
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(AnimFixture, AlphaReachesSpritesGraphicsCanvasGroupsOrACustomSetter) {
    Node* root = &engine.Scenes().ActiveScene()->Root();
    AnimatorState fade;
    fade.name = "Fade";
    fade.curves = {{AnimProperty::Alpha, {{0, 0.25f}}}};

    auto* image = root->CreateChild("Image")->AddComponent<Image>();
    auto* group = root->CreateChild("Group")->AddComponent<CanvasGroup>();
    Node* custom = root->CreateChild("Custom");
    float customAlpha = -1;
    for (Node* n : {&image->node(), &group->node(), custom}) {
        auto* a = n->AddComponent<Animator>();
        if (n == custom) a->alphaSetter = [&](Node&, float v) { customAlpha = v; };
        a->AddState(fade);
        a->Play("Fade");
    }
    EXPECT_EQ(image->color.a, 0.25f);
    EXPECT_EQ(group->alpha, 0.25f);
    EXPECT_EQ(customAlpha, 0.25f);
}

// However the frames split the time, every event of a pass fires once, in time order, and
// then the state ends.
TEST_F(AnimFixture, EventsFireOncePerPassHoweverTheFramesFall) {
    anim->AddState(EventState("Once", {{0, "A"}, {0.5f, "B"}, {1, "C"}}, 1));
    Listen({"A", "B", "C"});
    const std::vector<std::vector<float>> splits = {
        {5.0f}, // one frame far past the end
        {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f},
        {0.5f, 0.5f}, // frames landing exactly on event times
        {0.125f, 2.0f, 0.125f},
    };
    for (const auto& split : splits) {
        fired.clear();
        anim->Play("Once");
        for (float dt : split)
            engine.Tick(dt);
        Ticks({1, 1}); // nothing more once ended
        EXPECT_EQ(fired, (std::vector<std::string>{"A", "B", "C", "end:Once"}))
            << "split of " << split.size();
        EXPECT_FALSE(anim->IsPlaying());
        EXPECT_FLOAT_EQ(anim->NormalizedTime(), 1);
    }
}

TEST_F(AnimFixture, PlayingFromALaterTimeSkipsEarlierEvents) {
    anim->AddState(EventState("Once", {{0, "A"}, {0.5f, "B"}, {1, "C"}}, 1));
    Listen({"A", "B", "C"});
    anim->Play("Once", 0.5f);
    EXPECT_FLOAT_EQ(anim->StateTime(), 0.5f);
    engine.Tick(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"B", "C", "end:Once"}));
}

TEST_F(AnimFixture, LoopingStatesFireEveryPassAndNeverEnd) {
    AnimatorState st = EventState("Loop", {{0, "A"}, {0.5f, "B"}}, 1, true);
    st.curves = {{AnimProperty::ScaleX, {{0, 0}, {1, 1}}}};
    anim->AddState(st);
    Listen({"A", "B"});
    anim->Play("Loop");

    engine.Tick(2.25f); // three passes begun: A B | A B | A
    EXPECT_EQ(fired, (std::vector<std::string>{"A", "B", "A", "B", "A"}));
    EXPECT_FLOAT_EQ(anim->StateTime(), 0.25f);
    EXPECT_FLOAT_EQ(anim->NormalizedTime(), 2.25f);
    EXPECT_FLOAT_EQ(part->LocalScale().x, 0.25f);
    EXPECT_TRUE(anim->IsPlaying());

    fired.clear();
    engine.Tick(0.75f); // lands exactly on the wrap: B of this pass, A of the next not yet
    EXPECT_EQ(fired, (std::vector<std::string>{"B"}));
    engine.Tick(0.125f);
    EXPECT_EQ(fired, (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(anim->IsPlaying());
}

TEST_F(AnimFixture, AListenerThatDisablesOrSwitchesCutsThePassShort) {
    anim->AddState(EventState("Show", {{0.25f, "Off"}, {0.5f, "After"}}, 1));
    Listen({"After"});
    anim->AddEventListener("Off", [this] {
        fired.push_back("Off");
        anim->SetEnabled(false); // an animation's last-frame hook switching its animator off
    });
    anim->Play("Show");
    Ticks({2, 2});
    EXPECT_EQ(fired, (std::vector<std::string>{"Off"}));

    fired.clear();
    anim->SetEnabled(true);
    anim->AddState(EventState("A", {{0.25f, "Switch"}, {0.5f, "ALate"}}, 1));
    anim->AddState(EventState("B", {{0, "BStart"}}, 1));
    Listen({"ALate", "BStart"});
    anim->AddEventListener("Switch", [this] {
        fired.push_back("Switch");
        anim->Play("B");
    });
    anim->Play("A");
    engine.Tick(2); // the rest of the frame's time is not carried into B
    EXPECT_EQ(fired, (std::vector<std::string>{"Switch"}));
    EXPECT_TRUE(anim->IsInState("B"));
    EXPECT_EQ(anim->StateTime(), 0);
    engine.Tick(0.125f);
    EXPECT_EQ(fired, (std::vector<std::string>{"Switch", "BStart"}));
}

TEST_F(AnimFixture, ListenersOfADestroyedOwnerAreDropped) {
    struct Owner : Component {};
    auto* owner = part->AddComponent<Owner>();
    anim->AddState(EventState("S", {{0.25f, "Hit"}}, 1));
    anim->AddEventListener(
        "Hit", [this] { fired.push_back("owned"); }, owner);
    Listen({"Hit"});
    owner->Destroy();
    anim->Play("S");
    engine.Tick(0.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"Hit"}));
}

TEST_F(AnimFixture, PlayRestartsTheCurrentStateAndAnUnknownNameKeepsIt) {
    CapturingLogSink log(engine.GetLog());
    anim->AddState(EventState("S", {{0, "Start"}}, 1));
    Listen({"Start"});
    anim->Play("S");
    engine.Tick(0.5f);
    anim->Play("S"); // already playing: starts over
    EXPECT_EQ(anim->StateTime(), 0);
    engine.Tick(0.25f);
    EXPECT_EQ(fired, (std::vector<std::string>{"Start", "Start"}));

    anim->Play("Nope");
    EXPECT_TRUE(anim->IsInState("S"));
    EXPECT_FLOAT_EQ(anim->StateTime(), 0.25f);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_NE(log.Entries()[0].text.find("\"Nope\""), std::string::npos);
    EXPECT_NE(log.Entries()[0].text.find("Part"), std::string::npos);
}

TEST_F(AnimFixture, SpeedsMultiplyAndUnscaledAnimatorsIgnoreTheTimeScale) {
    struct Case {
        float speed, stateSpeed, timeScale;
        bool unscaled;
        float expected; // state time after a frame of 0.5 real seconds
    } cases[] = {
        {1, 1, 1, false, 0.5f},     {2, 1, 1, false, 1}, {2, 0.25f, 1, false, 0.25f},
        {1, 1, 0.5f, false, 0.25f}, {1, 1, 0, false, 0}, {1, 1, 0, true, 0.5f},
        {-1, 1, 1, false, 0},
    };
    for (const auto& c : cases) {
        AnimatorState st = EventState("S", {}, 4);
        st.speed = c.stateSpeed;
        anim->AddState(st);
        anim->speed = c.speed;
        anim->updateUnscaled = c.unscaled;
        engine.GetTime().timeScale = c.timeScale;
        anim->Play("S");
        engine.Tick(0.5f);
        EXPECT_FLOAT_EQ(anim->StateTime(), c.expected)
            << "speed " << c.speed << " state " << c.stateSpeed << " scale " << c.timeScale;
    }
}

TEST_F(AnimFixture, TheDefaultStateRestartsOnEveryEnableUnlessAPlayIsWaiting) {
    AnimatorState idle = EventState("Idle", {{0, "IdleStart"}}, 1, true);
    idle.curves = {{AnimProperty::ScaleX, {{0, 3}, {1, 4}}}};
    anim->AddState(idle);
    anim->AddState(EventState("Wave", {}, 1));
    anim->defaultState = "Idle";
    Listen({"IdleStart"});

    part->SetActive(false);
    part->SetActive(true);
    EXPECT_TRUE(anim->IsInState("Idle"));
    EXPECT_EQ(part->LocalScale().x, 3);
    engine.Tick(0.5f);
    part->SetActive(false);
    part->SetActive(true); // from the start again
    EXPECT_EQ(anim->StateTime(), 0);
    engine.Tick(0.25f);
    EXPECT_EQ(fired, (std::vector<std::string>{"IdleStart", "IdleStart"}));

    part->SetActive(false);
    anim->Play("Wave"); // asked for while hidden: kept when shown
    part->SetActive(true);
    EXPECT_TRUE(anim->IsInState("Wave"));
}

} // namespace
