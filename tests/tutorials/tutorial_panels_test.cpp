// The tutorial's panels as the player meets them: hints that point at their control and
// let its presses through, and the blocker that holds presses while a panel is on its
// way. (The layout check of every panel runs with the real fonts, in the render test.)
#include "TutorialFixture.h"

using namespace tuttest;

namespace {

engine::Rect Bounds(const Node& node) {
    const engine::Mat4 m = node.WorldMatrix();
    const engine::Rect r = node.LocalRect();
    const engine::Vec3 a = m.TransformPoint({r.x, r.y}), b = m.TransformPoint({r.xMax(), r.yMax()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Shows one panel on its own, with the area its control lives in, and places its hint.
struct PanelFixture : TutorialFixture {
    void SetUp() override {
        TutorialFixture::SetUp();
        Finished(1);  // no panel of its own at the start; the canvas stays
        Load();
        Advance(0.55);
    }
    void ShowOnly(int step) {
        for (int s = 1; s <= 11; ++s) Panel(s)->SetActive(s == step);
        ShowMakeupArea(step >= 5 && step <= 8);
        Find("ConfirmDialog")->SetActive(step == 10);
        backend.Frame();
    }
};

} // namespace

// Every hint points at its own control from outside it: the card leaves the control
// uncovered and stays on screen, the arrow's tip sits on the control.
TEST_F(PanelFixture, EveryHintPointsAtItsControlWithoutCoveringIt) {
    const char* targets[10] = {"Canvas/DressUp/ItemStrip",      "Canvas/DressUp/ItemStrip",
                               "Canvas/DressUp/CategoryBar",    "Canvas/DressUp/MakeupButton",
                               "Canvas/Makeup/MakeupItemStrip", "Canvas/Makeup/MakeupItemStrip",
                               "Canvas/Makeup/MakeupCategoryBar", "Canvas/Makeup/BackButton",
                               "Canvas/DressUp/PreviewButton",  "ConfirmDialog/ConfirmButton"};
    const engine::Rect screen{-540, -960, 1080, 1920};
    for (int step = 1; step <= 10; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        ShowOnly(step);
        const engine::Rect target = Bounds(*Find(targets[step - 1]));
        // The arrow bounces this far off the control.
        const float bob = game::TutorialHintScript::BobDistance;
        const engine::Rect reach{target.x, target.y - bob, target.w, target.h + 2 * bob};
        Node* card = Find("TutorialCanvas/" + PanelNames[step - 1] + "/Card");
        Node* pointer = Find("TutorialCanvas/" + PanelNames[step - 1] + "/Pointer");
        ASSERT_TRUE(pointer->ActiveInHierarchy());
        const engine::Rect cardRect = Bounds(*card);
        EXPECT_FALSE(cardRect.Overlaps(target));
        EXPECT_GE(cardRect.x, screen.x);
        EXPECT_LE(cardRect.xMax(), screen.xMax());
        EXPECT_GE(cardRect.y, screen.y);
        EXPECT_LE(cardRect.yMax(), screen.yMax());
        const engine::Vec3 tip = pointer->WorldPosition();
        EXPECT_TRUE(reach.Contains({tip.x, tip.y})) << "tip at " << tip.x << ", " << tip.y;
    }
}

// The confirm dialog comes and goes: its hint waits without an arrow until it opens.
TEST_F(PanelFixture, ConfirmHintWaitsForTheDialog) {
    ShowOnly(10);
    Find("ConfirmDialog")->SetActive(false);
    backend.Frame();
    EXPECT_FALSE(Shown("TutorialCanvas/ConfirmTutorialPanel/Pointer"));
    EXPECT_TRUE(Shown("TutorialCanvas/ConfirmTutorialPanel/Card"));
    Find("ConfirmDialog")->SetActive(true);
    backend.Frame();
    EXPECT_TRUE(Shown("TutorialCanvas/ConfirmTutorialPanel/Pointer"));
}

// A hint lies over its control but takes none of its presses; the blocker takes them all
// while a panel is on its way.
TEST_F(TutorialFixture, HintsLetPressesThroughAndTheBlockerHoldsThem) {
    Finished(2);
    Load();
    Advance(0.55);
    Tutorial().CategoryScrollTutorialCompleteFunction();  // step 4 comes in a second
    auto* makeup = Find("Canvas/DressUp/MakeupButton")->GetComponent<ClickCounter>();
    backend.Tap(MakeupButtonPos);
    EXPECT_EQ(makeup->clicks, 0) << "pressed through the blocker";
    Advance(1.0);
    ASSERT_TRUE(PanelShown(4));
    backend.Tap(MakeupButtonPos);
    EXPECT_EQ(makeup->clicks, 1);
}
