// The makeup purchase popup: what it shows, what its buttons hand back, and its two ways
// of closing (with and without dressing the last unlocked makeup again).
#include "WardrobeFixture.h"
#include "support/TestAds.h"
#include "game/wardrobe/makeup/MakeupManagerScript.h"
#include "game/wardrobe/popups/MakeupBuyPopup.h"

using namespace wardrobetest;
using game::PopupControllerScript;

namespace {
// Ends with a slash so that child names can be appended directly; lookups of the popup node itself
// spell the path without it.
const std::string kMakeup = "PopupCanvas/BgPanel/MakeupBuyPopup/InnerPanel/";

struct MakeupPopupFixture : WardrobeFixture {
    // Callback results in the order they arrive. A trailing question mark means the popup handed
    // back a different button from the one it was given, so comparing with a plain "buy" or "ad"
    // also checks the button's identity.
    std::vector<std::string> calls;
    int restores = 0;
    // Declared after the counter its handler increments, so it is initialised after the counter
    // and destroyed before it.
    engine::Connection restoreWatch =
        game::MakeupManagerScript::PreviousMakeupItemSelect.Connect([this] { ++restores; });

    // Opens the popup directly through the controller, with a wardrobe item button standing in as
    // the one to be handed back. Callers check the result for null before using it.
    game::MakeupBuyPopup* OpenPopup() {
        Open(0);
        game::CategoryItemButtonScript* button = ItemButton(1);
        PopupControllerScript::MakeupBuyPanelOpen(
            "makeup/lipstick/3_icon", 40, "ui/gem",
            [this, button](game::CategoryItemButtonScript* b) {
                calls.push_back(b == button ? "buy" : "buy?");
            },
            [this, button](game::CategoryItemButtonScript* b) {
                calls.push_back(b == button ? "ad" : "ad?");
            },
            button);
        // Gives the opening animation time to end: the first test expects the inner panel at full
        // scale right after this.
        h.Advance(0.5);
        return h.Get<game::MakeupBuyPopup>("PopupCanvas/BgPanel/MakeupBuyPopup");
    }
    // True while the node exists, so a popup that is still shrinking counts as open.
    bool PopupOpen() { return h.Find("PopupCanvas/BgPanel/MakeupBuyPopup") != nullptr; }
};
} // namespace

TEST_F(MakeupPopupFixture, ShowsTheItemAndPriceAndHandsItsButtonBack) {
    const runway::testing::TestAds ads = runway::testing::InstallAds(h.session);
    h.Advance(1.0); // the service starts and fills its first rewarded ad
    game::MakeupBuyPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->InnerPanel->LocalScale(), engine::Vec3::One());
    EXPECT_EQ(h.Get<engine::Image>(kMakeup + "MakeupImage")->sprite, "makeup/lipstick/3_icon");
    EXPECT_EQ(h.Get<engine::Text>(kMakeup + "Price")->text, "40");
    EXPECT_EQ(h.Get<engine::Text>(kMakeup + "BuyButton/Label")->text, "40");
    EXPECT_EQ(h.Get<engine::Image>(kMakeup + "CurrencyImage")->sprite, "ui/gem");
    EXPECT_EQ(h.Get<engine::Image>(kMakeup + "BuyButton/Icon")->sprite, "ui/gem");
    EXPECT_NEAR(Popups().BgPanel->color.a, 0.85f, 1e-4);
    // Buying leaves the popup open, which is why the ad button can be tapped next in the same
    // popup.
    ASSERT_TRUE(Tap(kMakeup + "BuyButton"));
    ASSERT_TRUE(Tap(kMakeup + "WatchAdButton"));
    EXPECT_EQ(calls, (std::vector<std::string>{"buy"})); // nothing until the ad has been watched
    ASSERT_TRUE(runway::testing::WatchShownAdToTheEnd(h.session, ads));
    EXPECT_EQ(calls, (std::vector<std::string>{"buy", "ad"}));
    // One sound for each of the two taps; watching the ad to its end adds none.
    EXPECT_EQ(buttonSounds, 2);
    // The popup decides nothing: it is still open until the controller closes it.
    EXPECT_TRUE(PopupOpen());
}

TEST_F(MakeupPopupFixture, CloseButtonShrinksItAndDressesTheLastUnlockedMakeupAgain) {
    ASSERT_NE(OpenPopup(), nullptr);
    ASSERT_TRUE(Tap(kMakeup + "CloseButton"));
    ASSERT_TRUE(PopupOpen()); // shrinking
    h.Advance(0.5);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(restores, 1);
    EXPECT_FALSE(Popups().BgPanel->GetNode()->ActiveSelf());
    EXPECT_EQ(buttonSounds, 1);
}

TEST_F(MakeupPopupFixture, CloseWithoutRestoreLeavesTheLookAndClosesOnce) {
    game::MakeupBuyPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // Called directly, not through a tap: this path raises no restore, whereas the tap in the
    // previous test raises one. No frame runs between the three calls, so the later two reach a
    // popup that is already closing, and the sound count stays at one.
    popup->CloseButtonFunction();
    popup->CloseButtonFunction();
    popup->PanelClose();
    h.Advance(0.8); // the shrink, then the background's fade
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(restores, 0);
    EXPECT_EQ(buttonSounds, 1);
    EXPECT_FALSE(Popups().BgPanel->GetNode()->ActiveSelf());
}

TEST_F(MakeupPopupFixture, WithoutAnAdManagerTheWatchButtonOnlyPlaysItsSound) {
    ASSERT_NE(OpenPopup(), nullptr);
    // No ads were installed in this test, so the tap has nothing to show and the ad callback must
    // not run.
    ASSERT_TRUE(Tap(kMakeup + "WatchAdButton"));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(buttonSounds, 1);
    EXPECT_TRUE(PopupOpen());
}
