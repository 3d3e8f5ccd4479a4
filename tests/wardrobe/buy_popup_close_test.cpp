// Closing the clothing buy popup without buying dresses the character back; a click on an
// unlocked item while it is open closes it too.
#include "WardrobeFixture.h"
#include "game/wardrobe/popups/BuyPopup.h"

#include <functional>

using namespace wardrobetest;

namespace {
struct RestoreCase {
    const char* name;
    std::function<void(WardrobeFixture&)> before; // what the player did first
    const char* expected;                         // the sprite worn after the close
};
const RestoreCase kRestoreCases[] = {
    // No category chosen yet: the opening category's item 0 is worn, though it is not a
    // start item.
    {"OpeningCategoryWearsItemZero", [](WardrobeFixture& f) { f.TryLocked(1); }, "m0/top/0_worn"},
    {"ChosenCategoryWithoutStartItemIsEmptied",
     [](WardrobeFixture& f) {
         f.ChooseCategory(0);
         f.ChooseCategory(1);
         f.TryLocked(1);
     },
     ""},
    {"ChosenCategoryWearsItsStartItem",
     [](WardrobeFixture& f) {
         f.ChooseCategory(0);
         f.TryLocked(2);
     },
     "hair/0_worn"},
    {"LastUnlockedChoiceComesBack",
     [](WardrobeFixture& f) {
         f.ChooseCategory(0);
         f.Tap(WardrobeFixture::ItemPath(1));
         f.h.Advance(0.2);
         f.TryLocked(2);
         f.TryLocked(3); // a second locked try replaces the first popup
     },
     "hair/1_worn"},
    // A choice from an earlier visit is forgotten once the category is chosen again.
    {"EarlierVisitIsForgotten",
     [](WardrobeFixture& f) {
         f.ChooseCategory(0);
         f.Tap(WardrobeFixture::ItemPath(1));
         f.h.Advance(0.2);
         f.ChooseCategory(2);
         f.ChooseCategory(0);
         f.TryLocked(2);
     },
     "hair/0_worn"},
};
class Restoring : public WardrobeFixture, public ::testing::WithParamInterface<RestoreCase> {};
} // namespace

TEST_P(Restoring, CloseButtonDressesTheCharacterBack) {
    Open(0);
    GetParam().before(*this);
    ASSERT_TRUE(BuyPopupOpen());
    std::vector<int> scores;
    for (size_t c = 0; c < 3; ++c)
        scores.push_back(Score(int(c)));
    ASSERT_TRUE(Tap(kBuy + "CloseButton"));
    h.Advance(1.0);
    EXPECT_FALSE(BuyPopupOpen());
    EXPECT_EQ(LastWorn(), GetParam().expected);
    EXPECT_TRUE(PreviewShown());
    EXPECT_FLOAT_EQ(BarY(), game::wardrobe_layout::CategoryBarY);
    EXPECT_FALSE(Popups().BgPanel->GetNode()->ActiveSelf());
    // The score record is untouched: a locked try never counted.
    for (size_t c = 0; c < 3; ++c)
        EXPECT_EQ(Score(int(c)), scores[c]) << "category " << c;
}

INSTANTIATE_TEST_SUITE_P(Cases, Restoring, ::testing::ValuesIn(kRestoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WardrobeFixture, CloseTappedTwiceDuringTheSlideClosesOnce) {
    Open(0);
    TryLocked(1);
    auto* popup = h.Get<game::BuyPopup>("PopupCanvas/BgPanel/BuyPopup");
    int closes = 0;
    engine::Connection watch = popup->onClose.Connect([&] { ++closes; });
    const size_t wornBefore = worn.size();
    ASSERT_TRUE(Tap(kBuy + "CloseButton"));
    // The in-back slide barely moves at first: the button is still under the finger.
    ASSERT_TRUE(Tap(kBuy + "CloseButton"));
    h.Advance(1.0);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(worn.size(), wornBefore + 1);
    EXPECT_EQ(buttonSounds, 1);
}

TEST_F(WardrobeFixture, UnlockedItemTappedWhileThePopupIsOpenReplacesTheTry) {
    Open(0);
    TryLocked(3);
    // The popup's clear background lets the strip take the tap.
    ASSERT_TRUE(Tap(ItemPath(0)));
    h.Advance(0.6);
    EXPECT_FALSE(BuyPopupOpen());
    EXPECT_EQ(LastWorn(), "m0/top/0_worn");
    EXPECT_TRUE(PreviewShown());
    EXPECT_EQ(Score(1), 2);
    EXPECT_FLOAT_EQ(BarY(), game::wardrobe_layout::CategoryBarY);
    // Nothing behind the popup frame swallows taps once it is gone.
    EXPECT_TRUE(Popups().BgPanel->raycastTarget);
}

TEST_F(WardrobeFixture, BackgroundTakesTapsAgainOnlyWhenTheLastBuyPopupIsGone) {
    Open(0);
    // Two tries in one frame: only the later one's popup arrives.
    Manager().CategoryItemClickFunction(1, ItemButton(1));
    Manager().CategoryItemClickFunction(3, ItemButton(3));
    h.Advance(0.8);
    std::vector<game::BuyPopup*> open;
    for (auto& child : Popups().SpawnPanelParent->Children())
        if (auto* popup = child->GetComponent<game::BuyPopup>(); popup && child->IsAlive())
            open.push_back(popup);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->CategoryItemButton, ItemButton(3));
    EXPECT_FALSE(Popups().BgPanel->raycastTarget);
    open[0]->CloseButtonFunction();
    h.Advance(0.5);
    EXPECT_FALSE(BuyPopupOpen());
    EXPECT_TRUE(Popups().BgPanel->raycastTarget);
}
