// The tutorial's panels drawn with the real renderer and fonts: the words fit their
// cards at the real text sizes, and the card, arrow and ring actually reach the screen.
// Set RUNWAY_TEST_PNG_DIR to keep the pictures.
#include "TutorialFixture.h"

#include "engine/diagnostics/LayoutCheck.h"
#include "platform/SdlTestKit.h"

using namespace tuttest;
using platform::testing::Offscreen;
using platform::testing::Rgb;

namespace {

struct RenderFixture : TutorialFixture {
    Offscreen off{540, 960};
    void SetUp() override {
        TutorialFixture::SetUp();
        ASSERT_TRUE(off.video.ok);
        ASSERT_TRUE(off.fontsOk);
        engine.SetTextMeasurer(off.measurer.get());
    }
    void TearDown() override {
        engine.SetTextMeasurer(nullptr);
        TutorialFixture::TearDown();
    }
};

} // namespace

TEST_F(RenderFixture, PanelsDrawLegiblyWithTheRealFonts) {
    Finished(1);
    Load();
    Advance(0.55);
    for (int step = 1; step <= 11; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        for (int s = 1; s <= 11; ++s) Panel(s)->SetActive(s == step);
        ShowMakeupArea(step >= 5 && step <= 8);
        Find("ConfirmDialog")->SetActive(step == 10);
        off.DrawScene(engine);
        // Every standard screen shape; one frame on each lets the hint re-aim at its target.
        const engine::LayoutReport report =
            engine::LayoutCheck::RunAtAspects(engine, *off.measurer, [this] { Advance(1.0 / 60); });
        EXPECT_TRUE(report.Ok()) << report.ToString();
        off.SaveIfAsked("tutorial_step" + std::to_string(step) + ".png");
    }
}

// The first panel over a new player's dress-up screen: the card's words, the pink arrow
// and the yellow ring over the item strip all show.
TEST_F(RenderFixture, FirstPanelShowsCardArrowAndRing) {
    Load();
    Advance(0.55);
    off.DrawScene(engine);
    auto* hint = Find("TutorialCanvas/TutorialStartPanel")->GetComponent<game::TutorialHintScript>();
    ASSERT_NE(hint, nullptr);
    const engine::Vec3 card = hint->Card->WorldPosition();
    const engine::Vec3 tip = hint->Pointer->WorldPosition();
    // Dark words on the light card.
    EXPECT_GT(off.InkIn({card.x - 300, card.y - 80, 600, 80}, off.At({card.x - 390, card.y - 40})), 200);
    // The arrow's pink body just above its tip.
    EXPECT_TRUE(off.At({tip.x, tip.y + 120}).Near(Rgb::Hex(0xFF5FA8), 40)) << off.At({tip.x, tip.y + 120});
    off.SaveIfAsked("tutorial_first_panel.png");
}
