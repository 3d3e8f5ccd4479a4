// The gameplay tutorial's step chain: the order of the steps, what each locks and
// unlocks, what it saves, and what a later run of the scene shows.
#include "TutorialFixture.h"

#include <functional>

using namespace tuttest;

namespace {

using Completion = void (GamePlayTutorialScript::*)();

const Completion Completions[11] = {&GamePlayTutorialScript::StartTutorialCompleteFunction,
                                    &GamePlayTutorialScript::CategoryItemScrollTutorialCompleteFunction,
                                    &GamePlayTutorialScript::CategoryScrollTutorialCompleteFunction,
                                    &GamePlayTutorialScript::MakeupButtonPressTutorialCompleteFunction,
                                    &GamePlayTutorialScript::MakeupItemSelectPressTutorialCompleteFunction,
                                    &GamePlayTutorialScript::MakeupItemScrollTutorialCompleteFunction,
                                    &GamePlayTutorialScript::MakeupCateogryScrollTutorialCompleteFunction,
                                    &GamePlayTutorialScript::BackToDressupAreaTutorialCompleteFunction,
                                    &GamePlayTutorialScript::PreviewTutorialCompleteFunction,
                                    &GamePlayTutorialScript::ConfirmTutorialCompleteFunction,
                                    &GamePlayTutorialScript::LastTutorialCompleteFunction};

struct ChainFixture : TutorialFixture {
    void Complete(int step) { (Tutorial().*Completions[step - 1])(); }
    // A drag across a strip's middle, as a player scrolls it.
    void Swipe(const std::string& strip) {
        const engine::Vec3 at = Find(strip)->WorldPosition();
        // Short, so the step's wait (which starts as the drag begins) is barely used.
        backend.Drag({at.x + 200, at.y}, {at.x - 200, at.y}, 3);
    }
    void TapNode(const std::string& path) {
        const engine::Vec3 at = Find(path)->WorldPosition();
        backend.Tap({at.x, at.y});
    }
};

// One step of the walk through: how the player completes it, and what its panel's
// showing and its completion do to the slots and scroll views.
struct StepCase {
    int step;
    float wait;
    std::vector<std::string> onShow;      // slot calls when the panel appears
    std::vector<std::string> onComplete;  // slot calls at completion
};

const StepCase Steps[] = {
    {2, 1.0f, {"CategoryItemButtonStatus(false)"}, {"CategoryItemButtonStatus(true)"}},
    {3, 1.0f, {"CategoryButtonStatus(false)"}, {"CategoryButtonStatus(true)"}},
    {4, 1.0f, {}, {}},
    {5, 1.0f, {}, {}},
    {6, 1.0f, {"MakeupItemButtonStatusChange(false)"}, {"MakeupItemButtonStatusChange(true)"}},
    {7, 0.5f, {"MakeUpCategoryButtonStatusChange(false)"}, {"MakeUpCategoryButtonStatusChange(true)"}},
    {8, 0.5f, {}, {}},
    {9, 1.0f, {}, {}},
    {10, 1.0f, {}, {}},
};

} // namespace

// The whole tutorial as a new player meets it, the scroll steps completed by real drags
// and the first and last steps by real taps: each panel appears exactly its wait after
// the previous completion, behind the blocker, and each completion saves "1".
TEST_F(ChainFixture, FreshInstallWalksEveryStepInOrderThenReloadsForTheLastPanel) {
    Load();
    EXPECT_TRUE(Blocked());
    EXPECT_TRUE(ShownPanels().empty());
    Advance(0.55);
    EXPECT_EQ(ShownPanels(), std::vector<int>{1});
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(View("Canvas/DressUp/ItemStrip")->Enabled()) << "the strip scrolls before the first item";

    TapNode("Canvas/DressUp/ItemStrip/Content/Item2");
    EXPECT_EQ(Saved(1), "1");
    EXPECT_TRUE(View("Canvas/DressUp/ItemStrip")->Enabled());

    auto& makeupStrip = *View("Canvas/Makeup/MakeupItemStrip");
    for (const StepCase& c : Steps) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        EXPECT_TRUE(ShownPanels().empty());
        EXPECT_TRUE(Blocked());
        Advance(c.wait - 0.1);
        EXPECT_TRUE(ShownPanels().empty()) << "shown before its wait";
        Advance(0.15);
        EXPECT_EQ(ShownPanels(), std::vector<int>{c.step});
        EXPECT_FALSE(Blocked());
        EXPECT_EQ(slotCalls, c.onShow);
        if (c.step == 5) {
            EXPECT_FALSE(makeupStrip.Enabled()) << "makeup items scroll while the pick panel shows";
        }
        slotCalls.clear();

        switch (c.step) {
        case 2: Swipe("Canvas/DressUp/ItemStrip"); break;
        case 3: Swipe("Canvas/DressUp/CategoryBar"); break;
        case 4: ShowMakeupArea(true), Complete(4); break;
        case 6: Swipe("Canvas/Makeup/MakeupItemStrip"); break;
        case 7: Swipe("Canvas/Makeup/MakeupCategoryBar"); break;
        case 8: ShowMakeupArea(false), Complete(8); break;
        default: Complete(c.step); break;
        }
        EXPECT_EQ(Saved(c.step), "1");
        EXPECT_FALSE(PanelShown(c.step));
        EXPECT_EQ(slotCalls, c.onComplete);
        if (c.step == 5) {
            EXPECT_TRUE(makeupStrip.Enabled());
        }
        slotCalls.clear();
    }

    // Step 10 fades the screen out, then the scene starts over.
    EXPECT_TRUE(Shown("FadeCanvas"));
    Advance(0.45);
    EXPECT_EQ(sceneBuilds, 1);
    Advance(0.1);
    EXPECT_EQ(sceneBuilds, 2);
    EXPECT_FALSE(GamePlayTutorialScript::LastTutorialCheck());
    Advance(0.55);
    EXPECT_EQ(ShownPanels(), std::vector<int>{11});
    EXPECT_TRUE(View("Canvas/DressUp/ItemStrip")->Enabled());

    TapNode("TutorialCanvas/LastTutorialPanel/Card/OkButton");
    EXPECT_EQ(Saved(11), "1");
    EXPECT_TRUE(GamePlayTutorialScript::LastTutorialCheck());
    EXPECT_FALSE(Shown("TutorialCanvas"));
}

// A completion whose previous step is not done changes nothing: nothing saved, no panel,
// no lock, from a fresh install and from the middle of the chain. (The last step has no
// previous-step condition: only its own panel's button calls it.)
TEST_F(ChainFixture, CompletionsOutOfOrderChangeNothing) {
    for (int done : {0, 3, 7}) {
        SCOPED_TRACE("steps done: " + std::to_string(done));
        store = {};
        Finished(done);
        Load();
        Advance(0.55);
        const std::vector<int> before = ShownPanels();
        slotCalls.clear();
        for (int step = done + 2; step <= 10; ++step) Complete(step);
        Advance(2);
        for (int step = done + 1; step <= 10; ++step) EXPECT_NE(Saved(step), "1") << "step " << step;
        EXPECT_EQ(ShownPanels(), before);
        EXPECT_TRUE(slotCalls.empty());
        EXPECT_FALSE(Blocked());
    }
}

// Calling a finished step's completion again neither repeats its unlock nor restarts or
// hides the next step; the last step's likewise.
TEST_F(ChainFixture, RepeatedCompletionsChangeNothing) {
    Load();
    Advance(0.55);
    Complete(1);
    Complete(1);
    Advance(1.05);
    EXPECT_EQ(ShownPanels(), std::vector<int>{2});
    EXPECT_EQ(slotCalls, std::vector<std::string>{"CategoryItemButtonStatus(false)"});

    Complete(1);
    Advance(1.05);
    EXPECT_EQ(ShownPanels(), std::vector<int>{2});
    EXPECT_EQ(slotCalls.size(), 1u);

    slotCalls.clear();
    Complete(2);
    Complete(2);
    Advance(1.05);
    Complete(2);
    EXPECT_EQ(ShownPanels(), std::vector<int>{3});
    EXPECT_EQ(slotCalls, (std::vector<std::string>{"CategoryItemButtonStatus(true)", "CategoryButtonStatus(false)"}));

    // The last panel: a second call must not touch a canvas shown again since.
    store = {};
    Finished(10);
    Load();
    Advance(0.55);
    Complete(11);
    Find("TutorialCanvas")->SetActive(true);
    Complete(11);
    EXPECT_TRUE(Shown("TutorialCanvas"));
}

// A step completed while its panel is still on its way (a drag begun just before the
// blocker came up) never shows that panel, and so never leaves its buttons locked.
TEST_F(ChainFixture, StepCompletedDuringItsWaitNeverShowsOrLocks) {
    Load();
    Advance(0.55);
    Complete(1);
    Complete(2);  // inside step 2's one-second wait
    Advance(1.05);
    EXPECT_EQ(ShownPanels(), std::vector<int>{3});
    EXPECT_EQ(slotCalls, (std::vector<std::string>{"CategoryItemButtonStatus(true)", "CategoryButtonStatus(false)"}));
    EXPECT_FALSE(Blocked());
}

// A later run shows only step 1 or step 11, skips finished steps, and resumes the chain
// only from a completion whose previous step is done.
TEST_F(ChainFixture, LaterRunsShowOnlyTheFirstOrLastPanel) {
    struct Case {
        int done;
        std::vector<int> panels;
        bool stripScrolls;
        bool canvasShown;
    };
    const Case cases[] = {
        {0, {1}, false, true}, {1, {}, true, true},  {5, {}, true, true},
        {9, {}, true, true},   {10, {11}, true, true}, {11, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("steps done: " + std::to_string(c.done));
        store = {};
        Finished(c.done);
        Load();
        EXPECT_TRUE(Blocked());
        Advance(0.55);
        EXPECT_FALSE(Blocked());
        Advance(3);
        EXPECT_EQ(ShownPanels(), c.panels);
        EXPECT_EQ(View("Canvas/DressUp/ItemStrip")->Enabled(), c.stripScrolls);
        EXPECT_EQ(Shown("TutorialCanvas"), c.canvasShown);
        EXPECT_EQ(GamePlayTutorialScript::LastTutorialCheck(), c.done == 11);
    }

    // Steps 1 to 3 done in an earlier run: nothing shows until step 4 is completed, and
    // then step 5 follows.
    store = {};
    Finished(3);
    Load();
    Advance(2);
    EXPECT_TRUE(ShownPanels().empty());
    Complete(4);
    EXPECT_EQ(Saved(4), "1");
    Advance(1.05);
    EXPECT_EQ(ShownPanels(), std::vector<int>{5});
}

// Without a popup controller in the scene there is no fade; step 10 still reloads.
TEST_F(ChainFixture, ConfirmReloadsEvenWithoutTheFade) {
    Finished(9);
    Load();
    Advance(0.55);
    Find("PopupController")->Destroy();
    backend.Frame();
    Complete(10);
    backend.Frame();
    EXPECT_EQ(sceneBuilds, 2);
}
