// The wardrobe controller through the real dress-up area: the first run of a mode, the
// unlock records and their shared-category rule, buying, advertisement unlocks, restoring
// after the buy popup closes, empty items.
#include "WardrobeFixture.h"
#include "support/TestAds.h"
#include "game/ui/AlertPopup.h"

using namespace wardrobetest;
using game::CurrencyManagerScript;

TEST_F(WardrobeFixture, FirstRunRecordsFreeItemsWhenTheirButtonsAreFirstFilled) {
    Open(0);
    // The wardrobe opens on the second category; its free items are now saved as unlocked,
    // its locked ones as locked, with their prices and currencies showing.
    EXPECT_EQ(Saved(Key(0, 1, 0)), "1");
    EXPECT_EQ(Saved(Key(0, 1, 2)), "1");
    EXPECT_EQ(Saved(Key(0, 1, 1)), "0");
    EXPECT_EQ(Saved(Key(0, 1, 3)), "0");
    EXPECT_FALSE(Locked(0));
    EXPECT_TRUE(Locked(1));
    EXPECT_EQ(Price(1), "50");
    EXPECT_EQ(CurrencyIcon(1), "ui/coin");
    EXPECT_FALSE(Locked(2));
    EXPECT_TRUE(Locked(3));
    EXPECT_EQ(Price(3), "10");
    EXPECT_EQ(CurrencyIcon(3), "ui/gem");
    // An empty item shows the placeholder.
    EXPECT_EQ(ItemButton(2)->CategoryItemImage->sprite, "ui/null_item");
    // Categories not shown yet were not asked about.
    EXPECT_EQ(Saved(Key(0, 0, 1)), "");
    EXPECT_EQ(Saved(Key(0, 2, 0)), "");

    ChooseCategory(0);
    EXPECT_EQ(Saved(Key(0, 0, 1)), "1");
    EXPECT_EQ(Saved(Key(0, 0, 2)), "0");
    EXPECT_FALSE(Locked(1));
    EXPECT_TRUE(Locked(2));
}

TEST_F(WardrobeFixture, StartDressesItemZeroOrClearsEachCategoryAndShowsOnlyTheModesParts) {
    Open(1);
    ASSERT_GE(worn.size(), 3u);
    // In category order: hair wears item 0 (with the change animation), top and shoes are
    // emptied (no image, zero scale, no animation).
    EXPECT_EQ(worn[0].part, 0);
    EXPECT_EQ(worn[0].sprite, "hair/0_worn");
    EXPECT_TRUE(worn[0].animated);
    EXPECT_EQ(worn[1].part, 1);
    EXPECT_EQ(worn[1].sprite, "");
    EXPECT_EQ(worn[1].scale, engine::Vec3{});
    EXPECT_FALSE(worn[1].animated);
    EXPECT_EQ(worn[2].part, 4);
    EXPECT_EQ(worn[2].sprite, "");
    ASSERT_EQ(activeParts.size(), 1u);
    EXPECT_EQ(activeParts[0], (std::vector<int32_t>{0, 1, 4}));
    EXPECT_EQ(game::CategoryManagerScript::GetCategoryUse(), (std::vector<int32_t>{0, 1, 4}));
    ASSERT_NE(game::CategoryManagerScript::GetCategoryDataContainerScriptable(), nullptr);
    EXPECT_EQ(game::CategoryManagerScript::GetCategoryDataContainerScriptable()->Name, "Mode1");
    // Every category starts with item 0's score; the start ticks follow StartTickCheck.
    EXPECT_EQ(Score(0), 1);
    EXPECT_EQ(Score(1), 2);
    EXPECT_EQ(Score(2), 5);
    EXPECT_TRUE(Ticked(0));
    EXPECT_FALSE(Ticked(1));
    // The mode's own items show.
    EXPECT_EQ(ItemButton(0)->CategoryItemImage->sprite, "m1/top/0");
}

namespace {
struct BuyCase {
    const char* name;
    int item; // in the opening category (top)
    CurrencyType currency;
    int price;
    int balance;
};
const BuyCase kBuyCases[] = {
    {"CoinsEnough", 1, CurrencyType::Coin, 50, 50},
    {"CoinsShort", 1, CurrencyType::Coin, 50, 49},
    {"GemsEnough", 3, CurrencyType::Gems, 10, 12},
    {"GemsShort", 3, CurrencyType::Gems, 10, 0},
};
class Buying : public WardrobeFixture, public ::testing::WithParamInterface<BuyCase> {
protected:
    int Balance(CurrencyType currency) {
        return currency == CurrencyType::Coin ? CurrencyManagerScript::GetCoinSave()
                                              : CurrencyManagerScript::GetGemsSave();
    }
};
} // namespace

TEST_P(Buying, SpendsAndRecordsOnlyWithEnoughOfTheCurrency) {
    const BuyCase& c = GetParam();
    CurrencyManagerScript::SetCoinSave(c.currency == CurrencyType::Coin ? c.balance : 1000);
    CurrencyManagerScript::SetGemsSave(c.currency == CurrencyType::Gems ? c.balance : 1000);
    const int other = 1000;
    const CurrencyType otherCurrency =
        c.currency == CurrencyType::Coin ? CurrencyType::Gems : CurrencyType::Coin;
    Open(0);
    TryLocked(c.item);
    // Tried on while the popup asks; the popup shows the price in both places.
    const std::string itemSprite = "m0/top/" + std::to_string(c.item) + "_worn";
    EXPECT_EQ(LastWorn(), itemSprite);
    EXPECT_FALSE(PreviewShown());
    EXPECT_EQ(h.Get<engine::Text>(kBuy + "Price")->text, std::to_string(c.price));
    EXPECT_EQ(h.Get<engine::Text>(kBuy + "BuyButton/Label")->text, std::to_string(c.price));
    EXPECT_EQ(h.Get<engine::Image>(kBuy + "BuyButton/Icon")->sprite, CurrencyIcon(c.item));
    EXPECT_FLOAT_EQ(BarY(), game::wardrobe_layout::CategoryBarHiddenY);

    ASSERT_TRUE(Tap(kBuy + "BuyButton"));
    h.Advance(1.0);
    const bool enough = c.balance >= c.price;
    EXPECT_EQ(Balance(otherCurrency), other);
    if (enough) {
        EXPECT_EQ(Balance(c.currency), c.balance - c.price);
        EXPECT_EQ(Saved(Key(0, 1, c.item)), "1");
        EXPECT_FALSE(Locked(c.item));
        EXPECT_FALSE(BuyPopupOpen());
        EXPECT_TRUE(PreviewShown());
        EXPECT_EQ(Score(1), c.item == 1 ? 15 : 25);
        EXPECT_TRUE(Ticked(1));
        EXPECT_FLOAT_EQ(BarY(), game::wardrobe_layout::CategoryBarY);
        EXPECT_EQ(buySounds, 1);
    } else {
        // The balance alert replaced the popup; nothing spent or recorded, the item still on.
        EXPECT_EQ(Balance(c.currency), c.balance);
        EXPECT_EQ(Saved(Key(0, 1, c.item)), "0");
        EXPECT_TRUE(Locked(c.item));
        EXPECT_FALSE(BuyPopupOpen());
        auto* alert = dynamic_cast<game::AlertPopup*>(Popups().PreviousPopup.Get());
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->titleText->text, "Alert");
        EXPECT_EQ(alert->bodyText->text, "You don't have sufficient balance!");
        EXPECT_TRUE(alert->StoreButton->ActiveSelf());
        EXPECT_FALSE(alert->ExitButton->ActiveSelf());
        EXPECT_EQ(Popups().MainCanvas->sortingOrder, 4);
        // The alert is modal again: its background takes the taps.
        EXPECT_TRUE(Popups().BgPanel->raycastTarget);
        EXPECT_EQ(LastWorn(), itemSprite);
        EXPECT_FALSE(PreviewShown());
        EXPECT_FLOAT_EQ(BarY(), game::wardrobe_layout::CategoryBarHiddenY);
        EXPECT_EQ(Score(1), 2);
        EXPECT_EQ(buySounds, 0);
        // Buying later takes a new click on the item, which opens a new buy popup.
        alert->CloseButtonFunction();
        h.Advance(0.5);
        TryLocked(c.item);
    }
}

INSTANTIATE_TEST_SUITE_P(Currencies, Buying, ::testing::ValuesIn(kBuyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WardrobeFixture, SharedCategoryPurchasesAreRecordedUnderModeZeroForEveryMode) {
    CurrencyManagerScript::SetCoinSave(500);
    Open(1);
    ChooseCategory(0); // hair: shared
    TryLocked(2);
    ASSERT_TRUE(Tap(kBuy + "BuyButton"));
    h.Advance(1.0);
    ChooseCategory(1); // top: mode 1's own
    TryLocked(1);
    ASSERT_TRUE(Tap(kBuy + "BuyButton"));
    h.Advance(1.0);
    EXPECT_EQ(Saved(Key(0, 0, 2)), "1");
    EXPECT_EQ(Saved(Key(1, 0, 2)), "");
    EXPECT_EQ(Saved(Key(1, 1, 1)), "1");
    EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), 500 - 100 - 50);

    // The next match in mode 0: the shared hair is owned, mode 0's own top is not.
    Open(0);
    EXPECT_TRUE(Locked(1));
    ChooseCategory(0);
    EXPECT_FALSE(Locked(2));
    EXPECT_TRUE(Locked(3));
}

TEST_F(WardrobeFixture, UnlockKeysArePlainConcatenations) {
    // Thirteen categories, so that category 12 exists; only category 5 is shared.
    std::vector<CategoryDataScriptable> categories;
    for (int c = 0; c < 13; ++c)
        categories.push_back(Category("c" + std::to_string(c), c % 7, c == 5, false,
                                      {Item("a", true), Item("b", false, CurrencyType::Coin, 5)}));
    modes[1].CategoryData = categories;
    Open(1);
    // The mode's container is looked up afresh on every use: give modes up to 11 the same.
    while (Manager().CategoryDataContainer.size() < 12)
        Manager().CategoryDataContainer.push_back(modes[1]);
    struct KeyCase {
        int mode, category, item;
        const char* key;
    };
    const KeyCase cases[] = {
        {1, 12, 3, "CategoryItemUnlockSaveString1123"},
        {11, 2, 3, "CategoryItemUnlockSaveString1123"},
        {11, 12, 3, "CategoryItemUnlockSaveString11123"},
        {7, 5, 1, "CategoryItemUnlockSaveString051"}, // shared: mode 0
    };
    for (const KeyCase& k : cases) {
        game::StaticVariableScript::CurrentMode = k.mode;
        EXPECT_EQ(Manager().CategoryItemUnlockKey(k.category, k.item), k.key)
            << "mode " << k.mode << " category " << k.category << " item " << k.item;
    }
    // So an item bought as mode 1, category 12 shows as bought in mode 11, category 2.
    game::StaticVariableScript::CurrentMode = 1;
    Manager().SetCategoryItemUnlockStatus(12, 1, true);
    game::StaticVariableScript::CurrentMode = 11;
    EXPECT_TRUE(Manager().GetCategoryItemUnlockStatus(2, 1));
    EXPECT_FALSE(Manager().GetCategoryItemUnlockStatus(3, 1));
}

TEST_F(WardrobeFixture, AdvertisementUnlockLastsForTheMatchOnly) {
    const runway::testing::TestAds ads = runway::testing::InstallAds(h.session);
    Open(0);
    TryLocked(1);
    h.Advance(1.0); // the service starts and fills its first rewarded ad
    ASSERT_TRUE(Tap(kBuy + "WatchAdButton"));
    EXPECT_TRUE(Locked(1)); // nothing until the ad has been watched
    ASSERT_TRUE(runway::testing::WatchShownAdToTheEnd(h.session, ads));
    h.Advance(1.0);
    EXPECT_FALSE(Locked(1));
    EXPECT_FALSE(BuyPopupOpen());
    EXPECT_TRUE(PreviewShown());
    EXPECT_EQ(Score(1), 15);
    EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), 0);
    EXPECT_EQ(Saved(Key(0, 1, 1)), "0");
    EXPECT_EQ(buySounds, 0);
    EXPECT_TRUE(Manager().GetCategoryItemUnlockStatus(1, 1));

    // The next match starts with it locked again.
    Open(0);
    EXPECT_TRUE(Locked(1));
    EXPECT_FALSE(Manager().GetCategoryItemUnlockStatus(1, 1));
}

TEST_F(WardrobeFixture, WithoutAnAdManagerTheWatchButtonOnlyPlaysItsSound) {
    Open(0);
    TryLocked(1);
    const int before = buttonSounds;
    ASSERT_TRUE(Tap(kBuy + "WatchAdButton"));
    h.Advance(1.0);
    EXPECT_EQ(buttonSounds, before + 1);
    EXPECT_TRUE(BuyPopupOpen());
    EXPECT_TRUE(Locked(1));
}

TEST_F(WardrobeFixture, ChoosingAnEmptyItemClearsTheTickAndTakesItsScore) {
    Open(0);
    ASSERT_TRUE(Tap(ItemPath(0)));
    h.Advance(0.5);
    EXPECT_TRUE(Ticked(1));
    EXPECT_EQ(Score(1), 2);
    ASSERT_TRUE(Tap(ItemPath(2)));
    h.Advance(0.5);
    EXPECT_FALSE(Ticked(1));
    EXPECT_EQ(Score(1), 3);
    EXPECT_EQ(LastWorn(), "");
    EXPECT_FALSE(BuyPopupOpen());
    // The hair's start tick stays until something is chosen there.
    EXPECT_TRUE(Ticked(0));
}
