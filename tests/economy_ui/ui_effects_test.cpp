// The interface effects on a small canvas scene: the light sweep's timing, gate and clip,
// the touch burst and trail, the loading label, the self-hiding object, the bouncy
// scale-in, the pointer-over-interface test and the animator switch-off.
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Widgets.h"
#include "game/ui/effects/AnimatorDisableScript.h"
#include "game/ui/effects/EffectBuilders.h"
#include "game/ui/effects/ObjectDisableScript.h"
#include "game/ui/effects/ScaleUpAnimationWithBounceEffectScript.h"
#include "game/ui/effects/SweepMaterial.h"
#include "game/ui/effects/UIDetectScript.h"
#include "platform/headless/HeadlessBackend.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One frame at 60 frames a second. Every wait in these tests is a whole number of these frames.
constexpr float Dt = 1.0f / 60.0f;

// Shared fixture: Build loads a one-canvas scene, then a test moves time and the pointer by
// running frames on the headless backend. The engine is declared before the backend because the
// backend is constructed from it.
struct EffectScene : ::testing::Test {
    engine::Engine engine;
    engine::HeadlessBackend backend{engine};
    engine::Node* canvas = nullptr;

    // Builds the scene with `build` (nodes under a full-screen canvas) and runs its first frame.
    void Build(std::function<void(engine::Node& canvas)> build) {
        // The scene function holds its own copy of `build` and runs it during LoadScene, so node
        // pointers that a test assigns inside `build` are set once Build returns.
        engine.Scenes().Register("T", [this, build](engine::Scene& s, engine::Engine&) {
            canvas = game::widgets::AddCanvas(s.Root(), "Canvas", 0);
            build(*canvas);
        });
        engine.Scenes().LoadScene("T");
        // These two frames have already passed when a test body continues, so effects that start
        // at load are about 0.033 s in by then.
        backend.Frames(2, Dt);
    }
    // Rounds to the nearest whole frame: 0.06 s is 3.6 frames and runs 4, and 1.02 s is 61.2
    // frames and runs 61.
    void Advance(double seconds) { backend.Frames(int(std::lround(seconds / Dt)), Dt); }
    engine::Node* Find(const std::string& path) { return engine.Scenes().ActiveScene()->Find(path); }
    // The event is fed first and a frame then run so that the scene reacts to it. Each press or
    // release therefore also moves time on by one frame.
    void Press(engine::Vec2 p) {
        engine.GetInput().FeedDown(p);
        backend.Frame(Dt);
    }
    void Release(engine::Vec2 p) {
        engine.GetInput().FeedUp(p);
        backend.Frame(Dt);
    }
};

} // namespace

TEST_F(EffectScene, LightSweepRunsFourteenStepsThenRestsAndSkipsWhileTheButtonIsDisabled) {
    engine::Button* button = nullptr;
    Build([&](engine::Node& c) {
        button = game::widgets::AddTextButton(c, "Play", game::art::ButtonPink, {0, 0}, {360, 140}, "Play");
        game::effects::AddLightSweep(*button->GetNode(), button);
    });
    auto* band = Find("Canvas/Play/Sweep/Highlight")->GetComponent<game::SweepMaterial>();
    engine::Node* overlay = Find("Canvas/Play/Sweep");

    // Every change of the offset over one period: (time, offset).
    struct Change {
        double at;
        float offset;
    };
    // Watches the offset after each frame and notes the frames where it differs from the last
    // value. The exact float comparison works because the offset holds still between steps. The
    // starting value is read afresh on each call and is not itself counted.
    auto record = [&](double seconds) {
        std::vector<Change> changes;
        float last = band->MainTextureOffset().x;
        for (int f = 0; f < int(std::lround(seconds / Dt)); ++f) {
            backend.Frame(Dt);
            if (band->MainTextureOffset().x != last) {
                last = band->MainTextureOffset().x;
                changes.push_back({engine.GetTime().time, last});
            }
        }
        return changes;
    };

    // The first sweep starts on the first frame.
    const std::vector<Change> first = record(2);
    // From 0.6 down to -0.7 in 14 values is 13 gaps of 0.1. At about 0.05 s a step the sweep is
    // over in roughly 0.7 s, so the 2 s recording takes in all of it and part of the rest.
    ASSERT_EQ(first.size(), 14u);
    EXPECT_NEAR(first.front().offset, 0.6f, 1e-5);
    EXPECT_NEAR(first.back().offset, -0.7f, 1e-5);
    // A step lands on a frame boundary, so a gap may be off from 0.05 s by up to one frame.
    for (size_t i = 1; i < first.size(); ++i)
        EXPECT_NEAR(first[i].at - first[i - 1].at, 0.05, Dt + 1e-6);
    EXPECT_TRUE(overlay->ActiveSelf());

    // Disabled before the next sweep starts: no overlay, no movement for a whole period.
    button->interactable = false;
    EXPECT_TRUE(record(3.7).empty());
    EXPECT_FALSE(overlay->ActiveSelf());
    button->interactable = true;
    // A full count of 14 shows that skipping a sweep does not end the cycle: the next one runs
    // whole once the button is enabled again.
    EXPECT_EQ(record(3.7).size(), 14u);
    EXPECT_TRUE(overlay->ActiveSelf());
}

TEST_F(EffectScene, LightSweepBandIsClippedToItsButton) {
    Build([&](engine::Node& c) {
        engine::Button* button =
            game::widgets::AddTextButton(c, "Play", game::art::ButtonPink, {0, 0}, {360, 140}, "Play");
        game::effects::AddLightSweep(*button->GetNode(), button);
    });
    // The first step puts the band across the button's left edge (centre at -0.6 widths).
    Advance(0.06);
    ASSERT_NEAR(
        Find("Canvas/Play/Sweep/Highlight")->GetComponent<game::SweepMaterial>()->MainTextureOffset().x, 0.6f,
        1e-5);
    const auto drawn = backend.Drawn();
    // The button is 360 wide around 0, so its left edge is at -180. The band's centre is at -0.6 *
    // 360 = -216, which puts -200 between that centre and the covered point at -170. Without the
    // clip the band would be drawn there too.
    const engine::DrawCommand* inside = drawn.TopmostAt({-170, 0});
    const engine::DrawCommand* outside = drawn.TopmostAt({-200, 0});
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->source, "Canvas/Play/Sweep/Highlight");
    EXPECT_TRUE(outside == nullptr || outside->source != "Canvas/Play/Sweep/Highlight");
}

TEST_F(EffectScene, TouchBurstAndTrailFollowThePointerAndTheTrailLingersAfterRelease) {
    int clicks = 0;
    std::vector<engine::Connection> keep;
    Build([&](engine::Node& c) {
        engine::Button* under =
            game::widgets::AddTextButton(c, "Under", game::art::ButtonTeal, {100, 200}, {300, 140}, "Ok");
        keep.push_back(under->AddListener([&clicks] { ++clicks; }));
        // Made a sibling of Canvas rather than a child, which the "TouchCanvas/..." paths below
        // rely on.
        engine::Node* top = game::widgets::AddCanvas(c.Parent() ? *c.Parent() : c, "TouchCanvas", 50);
        game::effects::AddTouchEffect(*top);
        // Moved off the origin so that the checks can tell a position converted to the effect's
        // local space from a raw pointer position.
        top->Find("TouchEffect")->SetLocalPosition({50, -40, 0});
    });
    engine::Node* burst = Find("TouchCanvas/TouchEffect/TapBurst");
    engine::Node* trail = Find("TouchCanvas/TouchEffect/Trail");
    EXPECT_FALSE(burst->ActiveSelf());
    EXPECT_FALSE(trail->ActiveSelf());

    Press({100, 200});
    EXPECT_TRUE(burst->ActiveSelf());
    // Pointer (100, 200) minus the effect's offset (50, -40) gives (50, 240).
    EXPECT_EQ(burst->LocalPosition(), (engine::Vec3{50, 240, 0}));
    EXPECT_GT(burst->GetComponent<engine::ParticleSystem>()->ParticleCount(), 0u);
    EXPECT_TRUE(trail->ActiveSelf());
    for (int i = 1; i <= 6; ++i) {
        engine.GetInput().FeedMove({100.f + 10 * i, 200});
        backend.Frame(Dt);
    }
    // The last move was to x = 160, and 160 - 50 = 110; y stays at 200 + 40 = 240.
    EXPECT_EQ(trail->LocalPosition(), (engine::Vec3{110, 240, 0}));
    EXPECT_GT(trail->GetComponent<engine::ParticleSystem>()->ParticleCount(), 2u);
    // The button spans x from -50 to 250, so the pointer is still over it after the drag and the
    // release completes a click.
    Release({160, 200});
    // The effect takes no pointer: the button under it was clicked.
    EXPECT_EQ(clicks, 1);
    // The two waits bracket the 0.25 s linger: still shown about 0.2 s after the release, gone by
    // 0.3 s.
    Advance(0.2);
    EXPECT_TRUE(trail->ActiveSelf());
    Advance(0.1);
    EXPECT_FALSE(trail->ActiveSelf());

    // A second press within 0.25 s of a release keeps the trail.
    Press({0, 0});
    Release({0, 0});
    Advance(0.1);
    Press({0, 0});
    // This runs past 0.25 s from the first release, so a hide left pending by that release would
    // switch the trail off while the pointer is still down.
    Advance(0.3);
    EXPECT_TRUE(trail->ActiveSelf());
    Release({0, 0});
    Advance(0.3);
    EXPECT_FALSE(trail->ActiveSelf());
}

TEST_F(EffectScene, LoadingLabelCyclesItsDotsFromTheStartEachTimeItShows) {
    engine::Text* label = nullptr;
    Build([&](engine::Node& c) {
        label = game::widgets::AddLabel(c, "Loading", "Loading...", {0, 0}, {600, 80});
        game::effects::AddLoadingDots(*label);
    });
    // The scene's first two frames ran: shown at load, so "Loading." since then.
    // Sampled between the steps (each wait may end up to a frame late).
    std::vector<std::string> seen{label->text};
    // Half a step of offset keeps the samples clear of the text changes, even when several waits
    // in a row each end a frame late.
    Advance(0.1);
    for (int step = 0; step < 4; ++step) {
        Advance(0.2);
        seen.push_back(label->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading", "Loading."}));

    label->GetNode()->SetActive(false);
    Advance(0.5);
    EXPECT_EQ(label->text, "Loading.");
    label->GetNode()->SetActive(true);
    EXPECT_EQ(label->text, "Loading.");
    Advance(0.2);
    EXPECT_EQ(label->text, "Loading..");
}

TEST_F(EffectScene, SelfHidingObjectCountsFromItsLatestShowing) {
    engine::Node* notice = nullptr;
    Build([&](engine::Node& c) {
        notice = game::widgets::AddRect(c, "Notice", {0, 0}, {100, 100});
        notice->AddComponent<game::ObjectDisableScript>();
    });
    Advance(3);
    // Hiding and showing at 3 s must restart the count. A timer left from the first showing would
    // end 2 s later, well inside the 4.9 s wait below. The two waits then place the hide between
    // 4.9 and 5.05 s.
    notice->SetActive(false);
    notice->SetActive(true);
    Advance(4.9);
    EXPECT_TRUE(notice->ActiveSelf());
    Advance(0.15);
    EXPECT_FALSE(notice->ActiveSelf());
}

TEST_F(EffectScene, BouncyScaleInRunsOnRealTimeAndRestartsFromNothingWhenShownAgain) {
    engine::Node* badge = nullptr;
    int completions = 0;
    engine::Connection done;
    Build([&](engine::Node& c) {
        badge = game::widgets::AddRect(c, "Badge", {0, 0}, {100, 100});
        auto* effect = badge->AddComponent<game::ScaleUpAnimationWithBounceEffectScript>();
        done = effect->AnimationComplete.Connect([&completions] { ++completions; });
        // Hidden while the scene is built, so the run under test begins at the SetActive(true)
        // below, with the time scale already at 0.
        badge->SetActive(false);
    });
    engine.GetTime().timeScale = 0;
    badge->SetActive(true);
    // No frame has run since the badge was shown, so the scale is zeroed during activation itself
    // and the badge cannot flash at full size.
    EXPECT_EQ(badge->LocalScale(), (engine::Vec3{0, 0, 0}));
    Advance(0.5);
    const float half = badge->LocalScale().x;
    // Half a second matches the ease at 0.5, so the whole scale-in takes 1 s. The tolerance allows
    // for a frame of difference.
    EXPECT_NEAR(half, engine::EvaluateEase(engine::Ease::OutBounce, 0.5f), 0.03f);

    // Hidden halfway: it stays where it was, and shows again from nothing.
    badge->SetActive(false);
    Advance(1);
    EXPECT_EQ(badge->LocalScale().x, half);
    EXPECT_EQ(completions, 0);
    badge->SetActive(true);
    EXPECT_EQ(badge->LocalScale(), (engine::Vec3{0, 0, 0}));
    Advance(1.02);
    EXPECT_EQ(badge->LocalScale(), engine::Vec3::One());
    // One completion for two showings: the run cut off halfway does not report one, even after the
    // 1 s wait while hidden.
    EXPECT_EQ(completions, 1);
}

TEST_F(EffectScene, PointerOverInterfaceMeansAGraphicThatTakesThePointer) {
    Build([&](engine::Node& c) {
        game::widgets::AddColor(c, "Panel", engine::Color::White(), {-300, 0}, {200, 200});
        game::widgets::AddColor(c, "Decoration", engine::Color::White(), {300, 0}, {200, 200})
            ->raycastTarget = false;
    });
    const struct {
        engine::Vec2 at;
        bool over;
    } cases[] = {{{-300, 0}, true}, {{300, 0}, false}, {{0, 600}, false}};
    // The points are the centre of a graphic that takes the pointer, the centre of one with
    // raycastTarget off, and a spot clear of both.
    for (const auto& c : cases) {
        engine.GetInput().FeedMove(c.at);
        backend.Frame(Dt);
        EXPECT_EQ(game::UIDetectScript::IsPointerOverUIObject(engine), c.over) << c.at.x << "," << c.at.y;
    }
}

TEST_F(EffectScene, AnimatorSwitchesItselfOffAtTheEventOfItsLastKey) {
    engine::Animator* animator = nullptr;
    Build([&](engine::Node& c) {
        engine::Node* star = game::widgets::AddRect(c, "Star", {0, 0}, {100, 100});
        animator = star->AddComponent<engine::Animator>();
        engine::AnimatorState pop;
        pop.name = "Pop";
        // Looping keeps the state from ending by itself, so a stop can only come from the
        // switch-off.
        pop.loop = true;
        pop.curves.push_back({engine::AnimProperty::Scale, {{0, 0}, {0.5f, 1}}, ""});
        // Placed at 0.5 s, the time of the last scale key, under the name AnimatorDisableScript
        // supplies.
        pop.events.push_back({0.5f, game::AnimatorDisableScript::EventName});
        animator->AddState(std::move(pop));
        animator->defaultState = "Pop";
        star->AddComponent<game::AnimatorDisableScript>()->Anim = animator;
    });
    Advance(0.4);
    EXPECT_TRUE(animator->Enabled());
    EXPECT_GT(Find("Canvas/Star")->LocalScale().x, 0.5f);
    Advance(0.2);
    EXPECT_FALSE(animator->Enabled());
    // The state loops, but nothing moves any more.
    const engine::Vec3 stopped = Find("Canvas/Star")->LocalScale();
    // 0.3 s is not a whole number of 0.5 s loops, so an animator still running would have reached
    // a different scale.
    Advance(0.3);
    EXPECT_EQ(Find("Canvas/Star")->LocalScale(), stopped);
}
