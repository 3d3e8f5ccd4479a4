// The wardrobe panel: the item pool, the strip's slide while it is refilled, the preview
// round trip, the area switch and the tutorial's locks.
#include "WardrobeFixture.h"
#include "engine/ui/ScrollView.h"
#include "game/match/CharacterMoveController.h"
#include "game/tutorials/GamePlayTutorialScript.h"

using namespace wardrobetest;
using game::wardrobe_layout::ItemStripHiddenY;
using game::wardrobe_layout::ItemStripY;

namespace {
std::vector<game::CategoryItemButtonScript*> Shown(const std::vector<game::CategoryItemButtonScript*>& pool) {
    std::vector<game::CategoryItemButtonScript*> out;
    for (auto* button : pool)
        if (button->GetNode()->ActiveSelf()) out.push_back(button);
    return out;
}
} // namespace

TEST_F(WardrobeFixture, ItemPoolGrowsToTheLongestCategoryAndReusesItsButtonsInOrder) {
    Open(0);
    const auto& pool = Panel().CategoryItemButtonStore;
    ASSERT_EQ(pool.size(), 4u);
    const std::vector<game::CategoryItemButtonScript*> first = pool;

    ChooseCategory(2); // six items: two new buttons, after the four
    ASSERT_EQ(pool.size(), 6u);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), pool.begin()));
    EXPECT_EQ(Shown(pool).size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pool[size_t(i)]->CategoryItemIndex, i);
        EXPECT_EQ(pool[size_t(i)]->CategoryItemImage->sprite, "shoes/" + std::to_string(i));
    }

    // The grown strip starts at its first item.
    ASSERT_TRUE(Tap(ItemPath(0)));
    EXPECT_EQ(LastWorn(), "shoes/0_worn");

    ChooseCategory(1); // four again: the same first four shown, the surplus hidden
    ASSERT_EQ(pool.size(), 6u);
    EXPECT_EQ(Shown(pool), first);
    EXPECT_EQ(pool[0]->CategoryItemImage->sprite, "m0/top/0");
    // Category buttons are made once.
    EXPECT_EQ(Panel().CategoryButtonStore.size(), 3u);
}

TEST_F(WardrobeFixture, EveryRefillShowsTheStripFromItsFirstItem) {
    // Two long categories: scrolled to the end of one, the next starts at its beginning.
    for (int i = 4; i < 6; ++i)
        modes[0].CategoryData[0].CategoryItem.push_back(Item("hair/" + std::to_string(i), true));
    Open(0);
    ChooseCategory(2);
    parts.itemScroll->SetHorizontalNormalizedPosition(1);
    h.Step(1);
    // Scrolled out of view: a touch where it was meets nothing.
    h.TapAt(runway::GameSession::TapPoint(*h.Find(ItemPath(0))));
    EXPECT_NE(LastWorn(), "shoes/0_worn");
    ChooseCategory(0);
    ASSERT_TRUE(Tap(ItemPath(0)));
    EXPECT_EQ(LastWorn(), "hair/0_worn");
}

TEST_F(WardrobeFixture, ATapOnAnItemScrolledAwayScrollsItIntoViewFirst) {
    for (int i = 4; i < 9; ++i)
        modes[0].CategoryData[0].CategoryItem.push_back(Item("hair/" + std::to_string(i), true));
    Open(0);
    ChooseCategory(0);
    // From the start the last item is out of view; from the end, the first.
    ASSERT_TRUE(Tap(ItemPath(8))) << h.lastError;
    EXPECT_EQ(LastWorn(), "hair/8_worn");
    EXPECT_GT(parts.itemScroll->normalizedPosition.x, 0.5f);
    ASSERT_TRUE(Tap(ItemPath(0))) << h.lastError;
    EXPECT_EQ(LastWorn(), "hair/0_worn");
    EXPECT_LT(parts.itemScroll->normalizedPosition.x, 0.5f);
}

TEST_F(WardrobeFixture, ASecondCategoryChosenDuringTheSlideWaitsUntilTheStripIsOutOfView) {
    Open(0);
    Tap(CategoryPath(2));
    h.Advance(0.15); // half way out
    ASSERT_TRUE(Tap(CategoryPath(0))) << h.lastError;
    // Frame by frame: the old items stay on the strip while any of it can be seen.
    bool refilled = false;
    for (int frame = 0; frame < 120 && !refilled; ++frame) {
        refilled = ItemButton(0)->CategoryItemImage->sprite == "hair/0";
        if (!refilled) EXPECT_EQ(ItemButton(0)->CategoryItemImage->sprite, "m0/top/0") << "frame " << frame;
        else EXPECT_NEAR(StripPosition().y, game::wardrobe_layout::ItemStripHiddenY, 0.5f) << "refilled in view";
        h.Step(1);
    }
    EXPECT_TRUE(refilled);
    h.Advance(1.0);
    EXPECT_EQ(StripPosition(), (engine::Vec3{0, ItemStripY, 0}));
    EXPECT_EQ(ItemButton(0)->CategoryItemImage->sprite, "hair/0");
}

TEST_F(WardrobeFixture, PreviewDuringACategorySlideFillsTheStripAwayAndKeepsItAway) {
    Open(0);
    Tap(CategoryPath(2));
    h.Advance(0.1);
    Panel().PreviewFunction();
    h.Advance(1.0);
    EXPECT_EQ(ItemButton(0)->CategoryItemImage->sprite, "shoes/0");
    EXPECT_NEAR(StripPosition().y, game::wardrobe_layout::ItemStripHiddenY, 0.5f);
    Panel().PreviewBackFunction();
    h.Advance(1.0);
    EXPECT_EQ(StripPosition(), (engine::Vec3{0, ItemStripY, 0}));
}

TEST_F(WardrobeFixture, StripKeepsItsOldItemsUntilItIsOutOfViewThenSlidesBackRefilled) {
    Open(0);
    EXPECT_EQ(StripPosition(), (engine::Vec3{0, ItemStripY, 0}));
    Tap(CategoryPath(2));
    // The chosen category cannot be chosen again until another is.
    EXPECT_FALSE(Panel().CategoryButtonStore[2]->CategoryButton->interactable);
    EXPECT_TRUE(Panel().CategoryButtonStore[1]->CategoryButton->interactable);
    EXPECT_TRUE(h.Find(CategoryPath(2) + "/Selected")->ActiveSelf());
    h.Advance(0.28);
    EXPECT_LT(StripPosition().y, ItemStripY - 100);
    EXPECT_EQ(ItemButton(0)->CategoryItemImage->sprite, "m0/top/0");
    h.Advance(0.1); // out: refilled, sliding back
    EXPECT_EQ(ItemButton(0)->CategoryItemImage->sprite, "shoes/0");
    h.Advance(0.4);
    EXPECT_EQ(StripPosition(), (engine::Vec3{0, ItemStripY, 0}));
}

TEST_F(WardrobeFixture, CategoryChosenDuringTheSlideWinsAndTheStripShowsIt) {
    Open(0);
    Tap(CategoryPath(2));
    h.Advance(0.15);
    Tap(CategoryPath(0));
    h.Advance(1.0);
    EXPECT_EQ(Manager().CategoryIndexSave, 0);
    EXPECT_EQ(Shown(Panel().CategoryItemButtonStore).size(), 4u);
    EXPECT_EQ(ItemButton(0)->CategoryItemImage->sprite, "hair/0");
    EXPECT_EQ(StripPosition(), (engine::Vec3{0, ItemStripY, 0}));
    EXPECT_TRUE(Panel().CategoryButtonStore[2]->CategoryButton->interactable);
}

TEST_F(WardrobeFixture, PreviewHandsTheLookOverAndItsBackActionRestoresTheBars) {
    std::function<void()> again;
    int toPreview = 0, toDefault = 0;
    engine::Connection confirm = game::wardrobe_slots::PreviewConfirm.Connect(
        [&](std::function<void()> back) { again = std::move(back); });
    engine::Connection moveP =
        game::CharacterMoveController::MoveToPreviewPosition.Connect([&] { ++toPreview; });
    engine::Connection moveD =
        game::CharacterMoveController::MoveToDefaultPosition.Connect([&] { ++toDefault; });
    Open(0);
    ASSERT_TRUE(Tap(kArea + "PreviewButton"));
    EXPECT_FALSE(PreviewShown());
    EXPECT_EQ(toPreview, 1);
    EXPECT_EQ(buttonSounds, 1);
    // A second press cannot happen: the button is gone.
    EXPECT_FALSE(h.Tap(kArea + "PreviewButton"));
    h.Advance(0.5);
    EXPECT_FLOAT_EQ(BarY(), game::wardrobe_layout::CategoryBarHiddenY);
    EXPECT_FLOAT_EQ(StripPosition().y, ItemStripHiddenY);

    ASSERT_TRUE(again);
    again();
    h.Advance(0.5);
    EXPECT_TRUE(PreviewShown());
    EXPECT_EQ(toDefault, 1);
    EXPECT_FLOAT_EQ(BarY(), game::wardrobe_layout::CategoryBarY);
    EXPECT_FLOAT_EQ(StripPosition().y, ItemStripY);
}

TEST_F(WardrobeFixture, PanelOpenShowsAndHidesTheBarsWithTheBackButton) {
    Open(0);
    engine::Node* back = h.Find("Canvas/BackButton");
    EXPECT_TRUE(back->ActiveSelf());
    game::CategoryManagerScript::CategoryPanelOpen(false);
    EXPECT_FALSE(h.Find(kArea.substr(0, kArea.size() - 1))->ActiveSelf());
    EXPECT_FALSE(back->ActiveSelf());
    // The panel still answers while its bars are hidden.
    EXPECT_EQ(game::CategoryManagerScript::GetPreviewButton(), parts.previewButton);
    game::CategoryManagerScript::CategoryPanelOpen(true);
    EXPECT_TRUE(back->ActiveSelf());
    EXPECT_TRUE(Tap(ItemPath(0)));
}

TEST_F(WardrobeFixture, TutorialLocksStopClicksButKeepTheButtonsLooks) {
    Open(0);
    game::GamePlayTutorialScript::CategoryItemButtonStatus(false);
    game::GamePlayTutorialScript::CategoryButtonStatus(false);
    const size_t wornBefore = worn.size();
    h.Tap(ItemPath(0));
    h.Tap(CategoryPath(0));
    h.Advance(0.8);
    EXPECT_EQ(worn.size(), wornBefore);
    EXPECT_EQ(Manager().CategoryIndexSave, 1);
    EXPECT_TRUE(ItemButton(0)->CategoryItemButton->interactable);

    // Buttons the pool makes while locked are locked too.
    Manager().CategorySelectFunction(2);
    h.Advance(0.8);
    ASSERT_EQ(Panel().CategoryItemButtonStore.size(), 6u);
    EXPECT_FALSE(Panel().CategoryItemButtonStore[5]->CategoryItemButton->Enabled());

    game::GamePlayTutorialScript::CategoryItemButtonStatus(true);
    game::GamePlayTutorialScript::CategoryButtonStatus(true);
    ASSERT_TRUE(Tap(ItemPath(0)));
    EXPECT_EQ(LastWorn(), "shoes/0_worn");
    ChooseCategory(0);
    EXPECT_EQ(Manager().CategoryIndexSave, 0);
}
