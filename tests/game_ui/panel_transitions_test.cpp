// The panel transitions and the scene fade, on a small scene of their own.
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/FadePanelScript.h"
#include "game/ui/PanelOpenClose.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using game::PanelOpenClose;

namespace {

// The node and component pointers stay null until the scene builder runs inside the load in SetUp.
// They point into the loaded scene, so a test must not use them after another load.
struct TransitionFixture : ::testing::Test {
    runway::testing::Harness h;
    engine::Node* main = nullptr;
    engine::Image* bg = nullptr;
    engine::Node* inner = nullptr;
    engine::Node* particle = nullptr;
    engine::CanvasGroup* group = nullptr;
    game::FadePanelScript* fade = nullptr;

    void SetUp() override {
        h.Engine().Scenes().Register("Transitions", [this](engine::Scene& scene, engine::Engine&) {
            engine::Node* canvas = scene.Root().CreateChild("Canvas");
            canvas->AddComponent<engine::Canvas>();
            main = canvas->CreateChild("Main");
            group = main->AddComponent<engine::CanvasGroup>();
            bg = main->CreateChild("Bg")->AddComponent<engine::Image>();
            inner = main->CreateChild("Inner");
            particle = main->CreateChild("Particle");
            particle->SetActive(false);
            engine::Node* fadeCanvas = canvas->CreateChild("Fade");
            // The script sits on the canvas rather than on the Fade node, so hiding its
            // CanvasObject does not deactivate the script itself.
            fade = canvas->AddComponent<game::FadePanelScript>();
            fade->CanvasObject = fadeCanvas;
            fade->PanelImage = fadeCanvas->AddComponent<engine::Image>();
            fadeCanvas->SetActive(false);
        });
        // The builder captures this and runs during the load, so the fixture's pointers are valid
        // from here on. A failed load skips the test body.
        ASSERT_TRUE(h.Load("Transitions"));
        h.Step(1);
    }
};

} // namespace

TEST_F(TransitionFixture, OpenRestartsFromTheClosedLookAndOvershootsBeforeSettling) {
    // Stands for a backdrop left half faded by an earlier transition; opening has to reset it to 0
    // and not carry on from 0.5.
    bg->color.a = 0.5f;
    PanelOpenClose::PanelOpen(*bg, *inner, nullptr);
    EXPECT_EQ(bg->color.a, 0.f);
    EXPECT_EQ(inner->LocalScale(), engine::Vec3(0, 0, 0));
    // The final scale is exactly 1 with or without an overshoot, so the highest value seen on the
    // way is kept as well.
    float peak = 0;
    // 21 frames of 1/60 s make the 0.35 s of the transition.
    for (int frame = 0; frame < 21; ++frame) {
        h.Step(1);
        peak = std::max(peak, inner->LocalScale().x);
    }
    EXPECT_GT(peak, 1.f);
    EXPECT_EQ(inner->LocalScale(), engine::Vec3::One());
    EXPECT_NEAR(bg->color.a, PanelOpenClose::BackdropAlpha, 1e-5);
    EXPECT_FALSE(particle->ActiveSelf());

    PanelOpenClose::PanelOpen(*main, *bg, *inner, particle);
    EXPECT_TRUE(particle->ActiveSelf());
}

TEST_F(TransitionFixture, CloseWithCallbackCallsItOnceWhenTheInnerPanelIsGone) {
    int calls = 0;
    // No scale in these transitions is negative, so a zero found later must have been written by
    // the callback.
    engine::Vec3 scaleAtCall{-1, -1, -1};
    PanelOpenClose::PanelClose(*bg, *inner, [&] {
        ++calls;
        scaleAtCall = inner->LocalScale();
    });
    // 20 frames are 0.333 s, just short of the 0.35 s close, so the next single step is the one
    // that finishes it.
    h.Step(20);
    EXPECT_EQ(calls, 0);
    h.Step(1); // 0.35 s
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scaleAtCall, engine::Vec3(0, 0, 0));
    EXPECT_EQ(bg->color.a, 0.f);
    h.Advance(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(TransitionFixture, CloseHidesTheMainObjectAndLeavesTheParticleShown) {
    PanelOpenClose::PanelOpen(*main, *bg, *inner, particle);
    h.Advance(0.4);
    PanelOpenClose::PanelClose(*main, *bg, *inner);
    h.Step(20);
    EXPECT_TRUE(main->ActiveSelf());
    h.Step(1);
    EXPECT_FALSE(main->ActiveSelf());
    // This close overload takes no particle. The particle is out of sight with its parent, but its
    // own flag stays set.
    EXPECT_TRUE(particle->ActiveSelf());
}

TEST_F(TransitionFixture, GroupOpenShowsAHiddenPanelAtOnceAndGroupCloseHidesItAfterTheFade) {
    main->SetActive(false);
    PanelOpenClose::PanelOpen(*main, *group);
    EXPECT_TRUE(main->ActiveSelf());
    EXPECT_EQ(group->alpha, 0.f);
    h.Advance(0.35);
    EXPECT_EQ(group->alpha, 1.f);
    PanelOpenClose::PanelClose(*main, *group);
    h.Step(20);
    EXPECT_TRUE(main->ActiveSelf());
    h.Step(1);
    EXPECT_FALSE(main->ActiveSelf());
    EXPECT_EQ(group->alpha, 0.f);
}

TEST_F(TransitionFixture, SceneFadeAnswersItsSlotWhileEnabledAndToleratesNoAction) {
    int runs = 0;
    game::FadePanelScript::PanelFadeInAndOut([&] { ++runs; });
    EXPECT_TRUE(fade->CanvasObject->ActiveSelf());
    // The action runs halfway, at 0.5 s, and the canvas is hidden at 1 s.
    h.Advance(0.5);
    EXPECT_EQ(runs, 1);
    h.Advance(0.5);
    EXPECT_FALSE(fade->CanvasObject->ActiveSelf());

    game::FadePanelScript::PanelFadeInAndOut(nullptr);
    h.Advance(1.0);
    EXPECT_FALSE(fade->CanvasObject->ActiveSelf());

    // A disabled script no longer answers the static slot, so the count stays at the 1 left by the
    // first fade.
    fade->SetEnabled(false);
    game::FadePanelScript::PanelFadeInAndOut([&] { ++runs; });
    h.Advance(1.0);
    EXPECT_EQ(runs, 1);
}
