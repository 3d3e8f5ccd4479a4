// The makeup controller through the real makeup area: start, unlock records, choosing,
// buying, the advertisement unlock and the restore after the purchase popup closes.
#include "MakeupFixture.h"
#include "game/persistence/StaticVariableScript.h"
#include "game/tutorials/GamePlayTutorialScript.h"
#include "game/wardrobe/popups/MakeupBuyPopup.h"

using namespace maketest;
using game::CurrencyManagerScript;

namespace {

struct ManagerTest : MakeupFixture {};

// Start dresses each category's start item without its change animation, empties the
// others, fills the score record from item 0 and leaves the area hidden with no items.
TEST_F(ManagerTest, StartDressesStartItemsQuietlyAndRecordsItemZeroScores) {
    const std::vector<Dress> expected{
        {0, "makeup/lipstick/0", false}, {1, "", false}, {2, "makeup/blush/0", false}};
    EXPECT_EQ(rec.dresses, expected);

    const auto& entries = Manager().TempCategoryDataStore.TempCategoryDataStoreList;
    ASSERT_EQ(entries.size(), 3u);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(entries[c].CategoryUseIndex, container.CategoryData[c].BodyPartIndex);
        EXPECT_EQ(entries[c].Score, container.CategoryData[c].CategoryItem[0].ItemScore);
    }
    EXPECT_EQ(game::MakeupManagerScript::GetStoreCategoryData(), &Manager().TempCategoryDataStore);
    EXPECT_EQ(game::MakeupManagerScript::GetMakeupCategory(), &container);

    EXPECT_FALSE(h.Find(BarsPath)->ActiveSelf());
    EXPECT_FALSE(h.Find(BackButtonPath)->ActiveSelf());
    EXPECT_EQ(Panel().CategoryButtonStore.size(), 3u);
    EXPECT_TRUE(Panel().CategoryItemButtonStore.empty());
    // Nothing was asked yet, so nothing was recorded.
    EXPECT_FALSE(h.prefs().HasKey(UnlockKey(0, 0)));
}

// A free item is recorded as unlocked the first time its button is filled, in whatever
// mode; a locked one shows its price; a category not shown yet records nothing.
TEST_F(ManagerTest, FirstRunRecordsFreeMakeupWhenItsButtonIsFilled) {
    game::StaticVariableScript::CurrentMode = 2; // makeup keys ignore the mode
    OpenMakeupArea();
    struct Case {
        int item;
        bool free;
        const char* price;
        const char* currency;
    };
    const Case cases[] = {{0, true, "0", "ui/coin"},
                          {1, true, "0", "ui/coin"},
                          {2, false, "40", "ui/coin"},
                          {3, false, "5", "ui/gem"},
                          {4, true, "0", "ui/coin"}};
    ASSERT_EQ(ShownItemCount(), 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(Recorded(0, c.item), c.free);
        EXPECT_EQ(PriceTagShown(c.item), !c.free);
        EXPECT_EQ(ItemButton(c.item).CategoryBuyPriceText->text, c.price);
        EXPECT_EQ(ItemButton(c.item).CurrencyImage->sprite, c.currency);
    }
    EXPECT_TRUE(game::GameDataSave().GetGameDataSaveBool("MakeupItemUnlockSaveString001"));
    // The empty item shows the placeholder.
    EXPECT_EQ(ItemButton(4).CategoryItemImage->sprite, "ui/close_button");
    EXPECT_EQ(ItemButton(1).CategoryItemImage->sprite, "makeup/lipstick/1_icon");
    EXPECT_FALSE(h.prefs().HasKey(UnlockKey(1, 0)));

    Tap(CategoryPath(2));
    EXPECT_TRUE(Recorded(2, 0));
    EXPECT_FALSE(Recorded(2, 1));
    EXPECT_EQ(ShownItemCount(), 2); // the pool keeps its other buttons, hidden
    EXPECT_EQ(Panel().CategoryItemButtonStore.size(), 5u);
}

// Choosing an unlocked item wears it with its animation, shows the category's tick (an
// empty item too: unlike clothing, the tick never goes) and scores it.
TEST_F(ManagerTest, ChoosingAnUnlockedItemWearsTicksAndScoresIt) {
    OpenMakeupArea();
    EXPECT_FALSE(CategoryButton(0).TickObject->ActiveSelf());
    TapItem(1);
    EXPECT_EQ(rec.dresses.back(), (Dress{0, "makeup/lipstick/1", true}));
    EXPECT_TRUE(CategoryButton(0).TickObject->ActiveSelf());
    EXPECT_EQ(Score(0), 6);
    EXPECT_EQ(Manager().PreviousMakeupItemIndex, 1);

    TapItem(4);
    EXPECT_TRUE(CategoryButton(0).TickObject->ActiveSelf());
    EXPECT_EQ(Score(0), 0);
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_FALSE(CategoryButton(1).TickObject->ActiveSelf());
}

struct BuyCase {
    const char* name;
    int coins, gems;
    int item; // of category 0
    bool bought;
    int coinsAfter, gemsAfter;
};

void PrintTo(const BuyCase& c, std::ostream* os) {
    *os << c.name;
}

struct BuyTest : MakeupFixture, ::testing::WithParamInterface<BuyCase> {};

// Buying through the popup: enough currency spends it, records the unlock, drops the price
// tag, closes the popup, wears and scores the item and plays the jingle; too little opens
// the balance alert in the popup's place, spends and records nothing and keeps the item
// tried on.
TEST_P(BuyTest, BuysWithEnoughAndAlertsWithTooLittle) {
    const BuyCase& c = GetParam();
    CurrencyManagerScript::SetCoinSave(c.coins);
    CurrencyManagerScript::SetGemsSave(c.gems);
    OpenMakeupArea();
    TapItem(c.item);
    ASSERT_EQ(OpenPopupName(), "MakeupBuyPopup");
    EXPECT_EQ(rec.dresses.back(), (Dress{0, "makeup/lipstick/" + std::to_string(c.item), true}));

    Tap(BuyButtonPath());
    h.Advance(0.5);

    EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), c.coinsAfter);
    EXPECT_EQ(CurrencyManagerScript::GetGemsSave(), c.gemsAfter);
    EXPECT_EQ(Recorded(0, c.item), c.bought);
    EXPECT_EQ(PriceTagShown(c.item), !c.bought);
    EXPECT_EQ(rec.dresses.back(), (Dress{0, "makeup/lipstick/" + std::to_string(c.item), true}));
    EXPECT_EQ(CategoryButton(0).TickObject->ActiveSelf(), c.bought);
    EXPECT_EQ(Score(0), c.bought ? container.CategoryData[0].CategoryItem[c.item].ItemScore : 2);
    EXPECT_EQ(rec.buyJingles, c.bought ? 1 : 0);
    if (c.bought) {
        EXPECT_EQ(OpenPopup(), nullptr);
        EXPECT_EQ(Manager().PreviousMakeupItemIndex, c.item);
    } else {
        ASSERT_EQ(OpenPopupName(), "AlertPopup");
        auto texts = std::vector<engine::Text*>{};
        OpenPopup()->GetComponentsInChildren(texts);
        bool saysBalance = false;
        for (auto* t : texts)
            saysBalance |= t->text == "You don't have sufficient balance!";
        EXPECT_TRUE(saysBalance);
        EXPECT_EQ(Popups().MainCanvas->sortingOrder, 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Makeup, BuyTest,
                         ::testing::Values(BuyCase{"CoinsToSpare", 100, 0, 2, true, 60, 0},
                                           BuyCase{"ExactCoins", 40, 0, 2, true, 0, 0},
                                           BuyCase{"OneCoinShort", 39, 0, 2, false, 39, 0},
                                           BuyCase{"Gems", 0, 5, 3, true, 0, 0},
                                           BuyCase{"CoinsDoNotPayGems", 1000, 4, 3, false, 1000, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// The advertisement path: the reward unlocks the item for this match only (nothing saved,
// nothing spent, no jingle); the watch-ad button itself, with no ad manager, only plays
// its sound.
TEST_F(ManagerTest, AdvertisementUnlocksForTheMatchOnly) {
    CurrencyManagerScript::SetCoinSave(7);
    OpenMakeupArea();
    TapItem(2);
    ASSERT_EQ(OpenPopupName(), "MakeupBuyPopup");

    const int soundsBefore = rec.buttonSounds;
    Tap(WatchAdButtonPath());
    h.Advance(0.5);
    EXPECT_EQ(rec.buttonSounds, soundsBefore + 1);
    EXPECT_EQ(OpenPopupName(), "MakeupBuyPopup");
    EXPECT_TRUE(PriceTagShown(2));

    // What a rewarded advertisement watched to the end calls.
    OpenPopup()->GetComponent<game::MakeupBuyPopup>()->WatchAdRewardReceive();
    h.Advance(0.5);
    EXPECT_TRUE(container.CategoryData[0].CategoryItem[2].WatchAdItemUnlock);
    EXPECT_FALSE(Recorded(0, 2));
    EXPECT_FALSE(PriceTagShown(2));
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), 7);
    EXPECT_EQ(rec.buyJingles, 0);
    EXPECT_EQ(Score(0), 12);
    EXPECT_TRUE(CategoryButton(0).TickObject->ActiveSelf());
}

struct RestoreCase {
    const char* name;
    // Steps before the locked item is tried on.
    std::function<void(MakeupFixture&)> before;
    int category; // of the locked item
    int lockedItem;
    Dress restored; // what closing the popup puts back
};

void PrintTo(const RestoreCase& c, std::ostream* os) {
    *os << c.name;
}

struct RestoreTest : MakeupFixture, ::testing::WithParamInterface<RestoreCase> {};

// Closing the purchase popup with its close button dresses the last unlocked item chosen
// since the category was selected; with none, the start item (or nothing).
TEST_P(RestoreTest, ClosingThePopupRestoresTheRightItem) {
    const RestoreCase& c = GetParam();
    OpenMakeupArea();
    c.before(*this);
    TapItem(c.lockedItem);
    ASSERT_EQ(OpenPopupName(), "MakeupBuyPopup");
    const size_t dressesBefore = rec.dresses.size();

    Tap(PopupCloseButtonPath());
    h.Advance(0.5);
    EXPECT_EQ(OpenPopup(), nullptr);
    ASSERT_EQ(rec.dresses.size(), dressesBefore + 1);
    EXPECT_EQ(rec.dresses.back(), c.restored);
    EXPECT_EQ(Manager().MakeupIndexSave, c.category);
}

INSTANTIATE_TEST_SUITE_P(
    Makeup, RestoreTest,
    ::testing::Values(
        // Nothing chosen and no category button pressed yet: item 0.
        RestoreCase{"BeforeAnyChoice", [](MakeupFixture&) {}, 0, 2, {0, "makeup/lipstick/0", true}},
        RestoreCase{"LastUnlockedChoice",
                    [](MakeupFixture& f) { f.TapItem(1); },
                    0,
                    3,
                    {0, "makeup/lipstick/1", true}},
        // Pressing a category button forgets the choice: the start item comes back...
        RestoreCase{"CategoryPressedStartItem",
                    [](MakeupFixture& f) {
                        f.TapItem(1);
                        f.Tap(CategoryPath(1));
                        f.Tap(CategoryPath(0));
                    },
                    0,
                    2,
                    {0, "makeup/lipstick/0", true}},
        // ... or, with no start item, the part is emptied.
        RestoreCase{"CategoryPressedNoStartItem",
                    [](MakeupFixture& f) { f.Tap(CategoryPath(1)); },
                    1,
                    1,
                    {1, "", false}},
        // Re-entering shows category 0 but keeps the choice made in category 1 (item 2):
        // lipstick 2 is locked, so it is not put on for free; the start item is.
        RestoreCase{"ChoiceFromAnotherCategoryIsLockedHere",
                    [](MakeupFixture& f) {
                        f.Tap(CategoryPath(1));
                        f.TapItem(2);
                        f.BackToDressUp();
                        f.OpenMakeupArea();
                    },
                    0,
                    3,
                    {0, "makeup/lipstick/0", true}}),
    [](const auto& info) { return std::string(info.param.name); });

// The tutorial's switches stop the buttons' clicks without changing their looks, and
// buttons made later follow the switch.
TEST_F(ManagerTest, TutorialSwitchesStopAndRestoreClicks) {
    OpenMakeupArea();
    game::GamePlayTutorialScript::MakeupItemButtonStatusChange(false);
    game::GamePlayTutorialScript::MakeUpCategoryButtonStatusChange(false);
    const size_t dresses = rec.dresses.size();
    h.Tap(ItemPath(1));
    h.Tap(CategoryPath(2));
    h.Step(2);
    EXPECT_EQ(rec.dresses.size(), dresses);
    EXPECT_EQ(Manager().MakeupIndexSave, 0);

    game::GamePlayTutorialScript::MakeupItemButtonStatusChange(true);
    game::GamePlayTutorialScript::MakeUpCategoryButtonStatusChange(true);
    TapItem(1);
    EXPECT_EQ(rec.dresses.back(), (Dress{0, "makeup/lipstick/1", true}));
    Tap(CategoryPath(2));
    EXPECT_EQ(Manager().MakeupIndexSave, 2);
}

} // namespace
