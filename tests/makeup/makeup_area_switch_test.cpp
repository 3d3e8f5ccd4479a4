// Switching between the dress-up area and the makeup area: the fade-through, what runs
// while the screen is covered, the character's moves and what the makeup area shows.
#include "MakeupFixture.h"

using namespace maketest;

namespace {

struct SwitchTest : MakeupFixture {
    bool FadeShown() { return Popups().CanvasObject->ActiveSelf(); }
    float FadeAlpha() { return Popups().PanelImage->color.a; }
};

// The makeup button fades out, switches once while the screen is covered (0.5 s), fades
// back in and offers a full-screen ad; it plays no sound. The back button does the
// reverse, with the button sound.
TEST_F(SwitchTest, SwitchesOnceWhileTheScreenIsCoveredEachWay) {
    Tap(MakeupButtonPath);
    EXPECT_TRUE(FadeShown());
    // The fade covers the screen at once, so a second tap cannot switch twice.
    EXPECT_FALSE(h.Tap(MakeupButtonPath));
    EXPECT_EQ(FullScreenAds(), 1);
    EXPECT_EQ(rec.buttonSounds, 0);
    h.Advance(0.45);
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_FALSE(h.Find(BarsPath)->ActiveSelf());

    h.Advance(0.1);
    const std::vector<std::string> toMakeup{"CategoryPanelOpen(false)", "MakeupPanelOpen(true)",
                                            "MoveToMakeupPosition"};
    EXPECT_EQ(rec.calls, toMakeup);
    EXPECT_TRUE(h.Find(BarsPath)->ActiveInHierarchy());
    EXPECT_TRUE(h.Find(BackButtonPath)->ActiveInHierarchy());
    EXPECT_FALSE(h.Find("Canvas/DressUp")->ActiveSelf());
    EXPECT_GT(FadeAlpha(), 0.5f); // still mostly covered: the fade back has just begun

    h.Advance(2.0);
    EXPECT_FALSE(FadeShown());
    EXPECT_EQ(rec.calls, toMakeup); // exactly once

    Tap(BackButtonPath);
    EXPECT_EQ(rec.buttonSounds, 1);
    EXPECT_EQ(FullScreenAds(), 2);
    h.Advance(0.45);
    EXPECT_EQ(rec.calls.size(), 3u);
    h.Advance(0.1);
    h.Advance(2.0);
    const std::vector<std::string> both{"CategoryPanelOpen(false)", "MakeupPanelOpen(true)",
                                        "MoveToMakeupPosition",     "CategoryPanelOpen(true)",
                                        "MakeupPanelOpen(false)",   "MoveToDefaultPosition"};
    EXPECT_EQ(rec.calls, both);
    EXPECT_FALSE(h.Find(BarsPath)->ActiveSelf());
    EXPECT_FALSE(h.Find(BackButtonPath)->ActiveSelf());
    EXPECT_TRUE(h.Find("Canvas/DressUp")->ActiveSelf());
    EXPECT_FALSE(FadeShown());
}

// The character glides to its makeup place while the makeup area opens and back to its
// dressing place when the player returns.
TEST_F(SwitchTest, TheCharacterMovesToItsMakeupPlaceAndBack) {
    auto* mover = h.Get<game::CharacterMoveController>("CharacterMover");
    ASSERT_NE(mover, nullptr);
    engine::Node& character = *mover->Character;
    EXPECT_EQ(character.LocalPosition(), mover->DefaultPosition);

    OpenMakeupArea();
    EXPECT_EQ(character.LocalPosition(), mover->MakeupPosition);
    BackToDressUp();
    EXPECT_EQ(character.LocalPosition(), mover->DefaultPosition);
}

// Whatever category was shown when the player left, the makeup area opens on category 0,
// its buttons refilled, without forgetting the item chosen.
TEST_F(SwitchTest, TheMakeupAreaAlwaysOpensOnCategoryZero) {
    OpenMakeupArea();
    EXPECT_EQ(Manager().MakeupIndexSave, 0);
    EXPECT_FALSE(CategoryButton(0).CategoryButton->interactable);

    Tap(CategoryPath(2));
    TapItem(0); // blush 0: free
    EXPECT_EQ(Manager().PreviousMakeupItemIndex, 0);
    Tap(CategoryPath(1));
    TapItem(2); // eyeshadow 2: free
    EXPECT_EQ(ShownItemCount(), 3);
    BackToDressUp();

    OpenMakeupArea();
    EXPECT_EQ(Manager().MakeupIndexSave, 0);
    EXPECT_FALSE(CategoryButton(0).CategoryButton->interactable);
    EXPECT_TRUE(CategoryButton(1).CategoryButton->interactable);
    EXPECT_TRUE(CategoryButton(2).CategoryButton->interactable);
    EXPECT_TRUE(CategoryButton(0).SelectedObject->ActiveSelf());
    EXPECT_FALSE(CategoryButton(1).SelectedObject->ActiveSelf());
    ASSERT_EQ(ShownItemCount(), 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ItemButton(i).CategoryItemImage->sprite, "makeup/lipstick/" + std::to_string(i) + "_icon");
    EXPECT_EQ(Manager().PreviousMakeupItemIndex, 2);
    // The ticks of the categories chosen in stay.
    EXPECT_TRUE(CategoryButton(1).TickObject->ActiveSelf());
    EXPECT_TRUE(CategoryButton(2).TickObject->ActiveSelf());
}

} // namespace
