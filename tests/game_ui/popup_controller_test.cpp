// The popup controller: typed entries, the recorded popup, the close entries and the
// full-screen fades, in the real gameplay and main-menu scenes.
#include "FrameFixture.h"
#include "game/features/vote/VoteCharacterScript.h"
#include "game/features/tasks/TaskManagerScript.h"
#include "game/shell/MainMenuOtherButtonCanvasScript.h"
#include "game/ui/SoundSlots.h"
#include "game/ui/PopupPaths.h"
#include "game/wardrobe/CategoryManagerScript.h"

#include <functional>

using namespace frametest;
using game::PopupControllerScript;
namespace paths = game::popup_paths;

namespace {

// Records the slot calls the entries make.
struct SlotLog {
    // Slot names in the order the slots fired, so a comparison checks order and number of calls as
    // well. The handlers below capture this, so the log has to stay at one address: a copy's
    // handlers would still write into the original.
    std::vector<std::string> lines;
    engine::Connection a = game::CategoryManagerScript::CategoryObejctMove.Connect(
        [this] { lines.push_back("CategoryObejctMove"); });
    engine::Connection b = game::CategoryManagerScript::CategoryObjectDefault.Connect(
        [this] { lines.push_back("CategoryObjectDefault"); });
    engine::Connection c =
        game::TaskManagerScript::ShowTaskIndexRemove.Connect([this] { lines.push_back("ShowTaskIndexRemove"); });
    engine::Connection d =
        game::VoteCharacterScript::CharacterDisable.Connect([this] { lines.push_back("CharacterDisable"); });
    engine::Connection e =
        game::MainMenuOtherButtonCanvasScript::MainMenuOtherButtonStatus.Connect([this](bool status) {
            // The argument goes into the entry, so a call with the wrong status fails the
            // comparison too.
            lines.push_back(std::string("MainMenuOtherButtonStatus(") + (status ? "true" : "false") + ")");
        });
};

struct PopupFixture : FrameFixture {
    SlotLog slots;
    void SetUp() override {
        FrameFixture::SetUp();
        for (const char* path : paths::All)
            if (std::string(path) != paths::AlertPopup) RegisterStandIn(h.Engine(), path);
        LoadScene("GamePlay");
    }
};

// One row for each typed entry: the call to make, then what it must leave on the background, on
// the new popup and in the slots.
struct EntryCase {
    const char* name;
    std::function<void()> open;
    int layer;
    // 0 does not mean a hidden background: the node is still active under the popup, but clear.
    // That is what the LevelStart, Confirm, Buy, Vote and Task rows expect.
    float bgAlpha;
    std::vector<std::string> setUp;
    std::vector<std::string> slotCalls;
};

// Lives at namespace scope because the static Instance pointer set by the SpinWheel row still
// refers to it after the row's lambda has returned.
StandInSpinManager g_spinManager;
// Shared by the DailyReward row and the lookup test below, and keeps its value from one test to
// the next.
game::DailyRewardButtonLookup g_lookup;

// Where a call passes a layer, the row expects that number back: Setting passes 3 and must land on
// 3. The Confirm, Buy, MakeupBuy, Vote and Task calls pass none, so their rows pin the layer the
// controller supplies.
const EntryCase kEntries[] = {
    {"Setting", [] { PopupControllerScript::SettingPanelOpen(3); }, 3, 0.85f, {"SettingPanelOpen"}, {}},
    {"Store", [] { PopupControllerScript::StorePanelOpen(6); }, 6, 0.85f, {"PanelAnimateFunction"}, {}},
    {"Notice",
     [] { PopupControllerScript::NoticePanelOpen("Oops", "Wear more", {}, {}, {}, 4); },
     4,
     0.85f,
     {"PanelOpen(Oops,Wear more)"},
     {}},
    {"Level",
     [] { PopupControllerScript::LevelPanelOpen(2, 9, 3); },
     3,
     0.85f,
     {"LevelPanelDataShow(2,9)"},
     {}},
    {"LevelStart",
     [] { PopupControllerScript::LevelStartPanelOpen(5, "Lyon", 3, {}, {}); },
     3,
     0.f,
     {"SetData(5,Lyon)"},
     {}},
    {"SingleMatch",
     [] { PopupControllerScript::SingleMatchPanelOpen(7, 4); },
     4,
     0.85f,
     {"SingleMatchPanelOpen(7)"},
     {}},
    {"MatchMaking",
     [] { PopupControllerScript::MatchMakingPanelOpen(7, 4); },
     4,
     0.85f,
     {"MatchPopupPanelOpen(7)"},
     {}},
    {"Win",
     [] { PopupControllerScript::WinPanelOpen(true, 4); },
     4,
     0.85f,
     {"MultiplayerPanelDataSet(true)"},
     {}},
    {"SingleWin",
     [] { PopupControllerScript::SingleWinPanelOpen(false, 4); },
     4,
     0.85f,
     {"SinglePlayerPanelDataSet(false)"},
     {}},
    {"Confirm", [] { PopupControllerScript::PreviewConfirmPanelOpen({}, {}); }, 4, 0.f, {"PanelAnimate"}, {}},
    {"Buy",
     [] { PopupControllerScript::BuyPanelOpen(120, "ui/coin", {}, {}, nullptr); },
     4,
     0.f,
     {"BuyDataSet(120,ui/coin)"},
     {"CategoryObejctMove"}},
    {"MakeupBuy",
     [] { PopupControllerScript::MakeupBuyPanelOpen("ui/star", 50, "ui/gem", {}, {}, nullptr); },
     4,
     0.85f,
     {"PanelDataSet(ui/star,50)"},
     {}},
    {"SpinWheel",
     [] {
         StandInSpinManager::Instance = &g_spinManager;
         PopupControllerScript::SpinWheelPanelOpen<StandInPopup, StandInSpinManager>(6);
     },
     6,
     1.f,
     {"PanelOpen(rewards:3)"},
     {}},
    {"DailyReward",
     [] {
         // The entry passes the lookup out through this setter, so the caller can hold it apart
         // from the popup.
         PopupControllerScript::DailyRewardShowPanelOpen(
             true, 2, 6, [](game::DailyRewardButtonLookup l) { g_lookup = l; }, {});
     },
     6,
     0.85f,
     {"PanelOpen(true,2)"},
     {}},
    {"Vote",
     [] { PopupControllerScript::VotePanelOpen(); },
     3,
     0.f,
     {"PanelOpen"},
     {"MainMenuOtherButtonStatus(false)"}},
    {"Task", [] { PopupControllerScript::TaskPanelOpen(); }, 3, 0.f, {"PanelOpen"}, {"ShowTaskIndexRemove"}},
};

// Each row gets a fresh fixture, and with it a freshly loaded gameplay scene and an empty slot
// log.
class TypedEntry : public PopupFixture, public ::testing::WithParamInterface<EntryCase> {};

} // namespace

TEST_P(TypedEntry, AppliesBackgroundThenRecordsSetsUpAndHandsTheCloseCallback) {
    const EntryCase& c = GetParam();
    c.open();
    // The background is applied at once; the popup itself arrives in a later frame.
    EXPECT_EQ(Layer(), c.layer);
    EXPECT_TRUE(BgNode().ActiveSelf());
    EXPECT_EQ(BgAlpha(), 0.f);
    EXPECT_TRUE(Popups().empty());

    // 0.4 s covers the popup's arrival and the 0.35 s background fade, so the alpha below is the
    // settled one.
    h.Advance(0.4);
    ASSERT_EQ(Popups().size(), 1u);
    auto* popup = Popups()[0]->GetComponent<StandInPopup>();
    // The controller's record and the popup on screen must be the same object, because later close
    // calls act on the record.
    EXPECT_EQ(Recorded<StandInPopup>(), popup);
    EXPECT_EQ(popup->calls, c.setUp);
    EXPECT_EQ(slots.lines, c.slotCalls);
    EXPECT_NEAR(BgAlpha(), c.bgAlpha, 1e-4);
    EXPECT_EQ(popup->opened, 1);

    // The close callback fades the background out, then hides it and clears the record.
    ASSERT_TRUE(popup->CloseCallBack);
    popup->CloseCallBack();
    // Checked on both sides of the 0.35 s fade-out: still shown at 0.2 s, hidden at 0.4 s. Hiding
    // at once or not at all would each fail one check.
    h.Advance(0.2);
    EXPECT_TRUE(BgNode().ActiveSelf());
    h.Advance(0.2);
    EXPECT_FALSE(BgNode().ActiveSelf());
    EXPECT_EQ(Controller().PreviousPopup.Get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Entries, TypedEntry, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupFixture, DailyRewardEntryHandsALookupIntoTheNewPopupAndRaisesItsFlag) {
    // An earlier DailyReward row may have left a lookup here, which would let the later check pass
    // without a new one.
    g_lookup = nullptr;
    PopupControllerScript::DailyRewardShowPanelOpen(
        false, 3, 6, [](game::DailyRewardButtonLookup l) { g_lookup = l; }, {});
    // The flag goes up in the call itself, a frame before the popup exists.
    EXPECT_TRUE(Controller().DailyRewardPopupCheck);
    h.Step(1);
    auto* popup = Recorded<StandInPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(g_lookup);
    // The lookup forwards its index to the popup it was made for, which shows up as
    // GetDailyRewardButton(4) after the opening call.
    g_lookup(4);
    EXPECT_EQ(popup->calls, (std::vector<std::string>{"PanelOpen(false,3)", "GetDailyRewardButton(4)"}));

    // This lowers the flag but leaves the popup to be closed separately, as happens next.
    PopupControllerScript::DailyRewardPanelClose();
    EXPECT_FALSE(Controller().DailyRewardPopupCheck);
    // Kept past the popup's life, the lookup answers nothing.
    popup->Close();
    EXPECT_EQ(g_lookup(4), nullptr);
}

TEST_F(PopupFixture, NextEntryClosesTheRecordedPopupWithoutItsCloseCallback) {
    PopupControllerScript::SettingPanelOpen(3);
    h.Advance(0.4);
    auto* first = Recorded<StandInPopup>();
    ASSERT_NE(first, nullptr);
    int firstClosed = 0;
    // A popup may run its close callback from its own closing; here it must find none.
    engine::Connection watch = first->onClose.Connect([&] {
        ++firstClosed;
        if (first->CloseCallBack) first->CloseCallBack();
    });
    bool callbackRan = false;
    // Takes the place of the callback the controller handed over. If the next entry closed this
    // popup without clearing it first, the handler above would run it; the controller's own
    // callback would then fade the background out under the new popup.
    first->CloseCallBack = [&] { callbackRan = true; };

    PopupControllerScript::StorePanelOpen(4);
    // The old popup is closed inside the call, before any frame passes, while the new one still
    // has to arrive.
    EXPECT_EQ(firstClosed, 1);
    EXPECT_FALSE(callbackRan);
    EXPECT_FALSE(first->IsAlive());
    // The background restarts from clear and stays up for the next popup.
    EXPECT_EQ(BgAlpha(), 0.f);
    // Far longer than the 0.35 s fade, so a stray fade-out from the first popup would have hidden
    // the background by now.
    h.Advance(1.0);
    EXPECT_TRUE(BgNode().ActiveSelf());
    EXPECT_NEAR(BgAlpha(), 0.85f, 1e-4);
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Recorded<StandInPopup>()->calls, std::vector<std::string>{"PanelAnimateFunction"});
    EXPECT_EQ(Layer(), 4);
}

// Two entries before either popup arrives (a glide ending as a tab is tapped): only the
// later one opens. Both would show, the earlier one unrecorded, and closing the recorded
// one would leave the other on screen for good.
TEST_F(PopupFixture, TwoEntriesBeforeEitherArrivesOpenOnlyTheLater) {
    PopupControllerScript::SettingPanelOpen(3);
    // No frame passes between the two calls, so the settings popup is still pending when the store
    // is asked for.
    PopupControllerScript::StorePanelOpen(4);
    h.Step(1);
    ASSERT_EQ(Popups().size(), 1u);
    auto* store = Popups()[0]->GetComponent<StandInPopup>();
    // The single popup on screen also has to be the recorded one, or a later close would miss it.
    EXPECT_EQ(Recorded<StandInPopup>(), store);
    EXPECT_EQ(store->calls, std::vector<std::string>{"PanelAnimateFunction"});
    EXPECT_EQ(Layer(), 4);
    // The callback deals with the background and the record; Close takes the popup itself away.
    // Both are needed to end with an empty screen.
    store->CloseCallBack();
    store->Close();
    h.Advance(0.5);
    EXPECT_TRUE(Popups().empty());
    EXPECT_FALSE(BgNode().ActiveSelf());
}

// A popup opened while the last one's close still fades the background out (or waits to,
// after the buy popup) must stay shown and recorded: the late fade-out used to hide it and
// forget it, and the forgotten copy came back beside the next popup.
TEST_F(PopupFixture, APopupOpenedWhileTheLastCloseFadesOutStaysShownAndRecorded) {
    // The two ways a background fade-out can still be pending: the close callback starts it at
    // once, the buy close after a 0.2 s wait.
    const std::pair<const char*, std::function<void()>> closes[] = {
        {"close callback", [this] { Recorded<StandInPopup>()->CloseCallBack(); }},
        {"buy close", [] { PopupControllerScript::BuyPanelClose(); }},
    };
    for (const auto& [name, close] : closes) {
        SCOPED_TRACE(name);
        PopupControllerScript::BuyPanelOpen(10, "ui/coin", {}, {}, nullptr);
        h.Advance(0.4);
        ASSERT_NE(Recorded<StandInPopup>(), nullptr);
        close();
        // At 0.1 s the first way is partway through its 0.35 s fade and the second is still
        // waiting, so the store opens into both states.
        h.Advance(0.1);
        PopupControllerScript::StorePanelOpen(4);
        // The slower way would end at 0.2 + 0.35 = 0.55 s, so after 1 s any leftover fade-out has
        // had its effect.
        h.Advance(1.0);
        ASSERT_EQ(Popups().size(), 1u);
        EXPECT_TRUE(BgNode().ActiveSelf());
        EXPECT_NEAR(BgAlpha(), 0.85f, 1e-4);
        EXPECT_EQ(Recorded<StandInPopup>(), Popups()[0]->GetComponent<StandInPopup>());
        // Clears the store away so that the next way starts without a popup; the count of one
        // above depends on it.
        PopupControllerScript::PreviousPanelClose();
        h.Step(1);
    }
}

// The same in the real match scene: the store closed from the header and opened again
// at once from the other counter, then the back button's alert.
TEST_F(FrameFixture, StoreOpenedAgainAtOnceIsTheOnlyPopupBesideTheNextOne) {
    LoadScene("GamePlay");
    h.Advance(1.0);
    ASSERT_TRUE(Tap("OverlayCanvas/Header/CurrencyHeader/CoinCounter/CoinPlusButton"));
    h.Advance(0.5);
    ASSERT_TRUE(Tap("PopupCanvas/BgPanel/StorePopup/InnerPanel/CloseButton"));
    // Well inside the 0.35 s fade-out that the close button started.
    h.Advance(0.1);
    ASSERT_TRUE(Tap("OverlayCanvas/Header/CurrencyHeader/GemsCounter/GemsPlusButton"));
    h.Advance(1.0);
    engine::Node* store = h.Find("PopupCanvas/BgPanel/StorePopup");
    ASSERT_NE(store, nullptr);
    // The popup hangs under the background panel, so a background hidden too late would hide it
    // while its own flag still said active.
    EXPECT_TRUE(store->ActiveInHierarchy());
    ASSERT_TRUE(Tap("PopupCanvas/BgPanel/StorePopup/InnerPanel/CloseButton"));
    h.Advance(1.0);
    EXPECT_TRUE(Popups().empty());
    ASSERT_TRUE(Tap("Canvas/BackButton"));
    h.Advance(0.5);
    std::vector<std::string> names;
    for (auto* popup : Popups()) names.push_back(popup->Name());
    // Comparing all the names shows a leftover store as well: it would stand beside the alert as a
    // second entry.
    EXPECT_EQ(names, std::vector<std::string>{"AlertPopup"});
}

TEST_F(FrameFixture, MissingTemplateNeverArrivesAndLeavesTheBackgroundUp) {
    LoadScene("GamePlay"); // no stand-ins, and the settings template taken away
    h.Engine().GetResources().Unregister(game::popup_paths::SettingPopup);
    PopupControllerScript::SettingPanelOpen(3);
    h.Advance(1.0);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(Controller().PreviousPopup.Get(), nullptr);
    // The background is applied without waiting for the template, so it still reaches its alpha
    // and layer though no popup follows.
    EXPECT_TRUE(BgNode().ActiveSelf());
    EXPECT_NEAR(BgAlpha(), 0.85f, 1e-4);
    EXPECT_EQ(Layer(), 3);
}

namespace {
// The popup to open first, and the exact call the reward popup must then receive. The last
// argument of that call is what differs between the cases.
struct RewardOverCase {
    const char* name;
    std::function<void()> openUnder;
    const char* expected;
};
class RewardOver : public PopupFixture, public ::testing::WithParamInterface<RewardOverCase> {};
} // namespace

TEST_P(RewardOver, OpensOnTopLeavingTheRecordAndTellsWhetherTheDailyRewardIsUnder) {
    GetParam().openUnder();
    h.Advance(0.4);
    StandInPopup* under = Recorded<StandInPopup>();
    ASSERT_NE(under, nullptr);
    // Kept to compare with afterwards: the reward must not move the background from the layer of
    // the popup beneath.
    const int layer = Layer();

    bool done = false;
    PopupControllerScript::RewardShowPanelOpen(
        "ui/gem", "50", [&] { done = true; }, 10);
    h.Step(1);
    // Popups come in the order they arrived, so index 0 is the one beneath and index 1 the reward.
    ASSERT_EQ(Popups().size(), 2u);
    auto* reward = Popups()[1]->GetComponent<StandInPopup>();
    EXPECT_EQ(reward->calls, std::vector<std::string>{GetParam().expected});
    // With no close callback, closing the reward cannot fade out the background or clear the
    // record that the popup beneath still needs.
    EXPECT_FALSE(reward->CloseCallBack);
    EXPECT_EQ(Recorded<StandInPopup>(), under);
    EXPECT_TRUE(under->IsAlive());
    EXPECT_EQ(under->closed, 0);
    EXPECT_EQ(Layer(), layer);
}

// The daily reward entry raises DailyRewardPopupCheck and the store entry does not, hence true and
// false at the end of the expected calls.
INSTANTIATE_TEST_SUITE_P(
    Under, RewardOver,
    ::testing::Values(RewardOverCase{"DailyReward",
                                     [] {
                                         // An empty setter and an empty callback are accepted; the
                                         // popup opens without handing its lookup to anyone.
                                         PopupControllerScript::DailyRewardShowPanelOpen(true, 1, 6, {}, {});
                                     },
                                     "RewardClaimPanelOpen(ui/gem,50,true)"},
                      RewardOverCase{"Store", [] { PopupControllerScript::StorePanelOpen(3); },
                                     "RewardClaimPanelOpen(ui/gem,50,false)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupFixture, BuyPanelCloseClosesSlidesTheBarBackAndFadesTheBackgroundLater) {
    PopupControllerScript::BuyPanelOpen(10, "ui/coin", {}, {}, nullptr);
    h.Advance(0.4);
    StandInPopup* buy = Recorded<StandInPopup>();
    ASSERT_NE(buy, nullptr);
    int closed = 0;
    engine::Connection watch = buy->onClose.Connect([&] { ++closed; });
    // Opening has already logged CategoryObejctMove, so the log is emptied to leave just what the
    // close adds.
    slots.lines.clear();

    PopupControllerScript::BuyPanelClose();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(slots.lines, std::vector<std::string>{"CategoryObjectDefault"});
    // 0.2 s later the background starts its 0.35 s fade-out.
    h.Advance(0.5);
    EXPECT_TRUE(BgNode().ActiveSelf());
    // Wait and fade end at 0.55 s, between the checks at 0.5 s and 0.6 s.
    h.Advance(0.1);
    EXPECT_FALSE(BgNode().ActiveSelf());
    EXPECT_EQ(Controller().PreviousPopup.Get(), nullptr);
}

TEST_F(PopupFixture, CloseEntriesWithoutARecordedPopupDoNothing) {
    // Both flags are raised by hand so that a close entry which lowers them without a recorded
    // popup is noticed.
    Controller().DailyRewardPopupCheck = true;
    Controller().VotePopupPanelOpen = true;
    PopupControllerScript::BuyPanelClose();
    PopupControllerScript::MakeupBuyPanelClose();
    PopupControllerScript::VotePanelClose();
    PopupControllerScript::PreviousPanelClose();
    EXPECT_TRUE(slots.lines.empty());
    // The buy close starts this routine for its delayed fade-out; left running, it could hide the
    // background of a popup opened shortly after.
    EXPECT_FALSE(Controller().IsRoutineRunning("BuyPanelCloseTimeDelay"));
    EXPECT_TRUE(Controller().DailyRewardPopupCheck);
    EXPECT_TRUE(Controller().VotePopupPanelOpen);
}

TEST_F(PopupFixture, FadeThroughRunsItsActionOnceWhileCoveredAndHidesTheCanvasAfterOneSecond) {
    int runs = 0;
    // Outside the alpha range, so a 1 found later was read by the action.
    float alphaAtRun = -1;
    PopupControllerScript::FadeInOutPanelOpen([&] {
        ++runs;
        // Read inside the action, because the cover starts to clear again right afterwards.
        alphaAtRun = Controller().PanelImage->color.a;
    });
    engine::Node& canvas = *Controller().CanvasObject;
    EXPECT_TRUE(canvas.ActiveSelf());
    h.Step(29); // 29 / 60 s
    EXPECT_EQ(runs, 0);
    h.Step(1); // 0.5 s
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(alphaAtRun, 1.f);
    // 30 + 29 = 59 frames, one short of the full second.
    h.Step(29);
    EXPECT_TRUE(canvas.ActiveSelf());
    h.Step(1); // 1 s
    EXPECT_FALSE(canvas.ActiveSelf());
    EXPECT_EQ(Controller().PanelImage->color.a, 0.f);
    h.Advance(1.0);
    EXPECT_EQ(runs, 1);
}

TEST_F(PopupFixture, FadeOutStaysCoveredAndFadeInUncoversThenHides) {
    engine::Node& canvas = *Controller().CanvasObject;
    int outRuns = 0;
    PopupControllerScript::FadeOutPanelOpen([&] { ++outRuns; });
    // Longer than the fade, to show that the canvas stays up at full alpha when it ends; clearing
    // it is left to the fade-in.
    h.Advance(0.6);
    EXPECT_EQ(outRuns, 1);
    EXPECT_TRUE(canvas.ActiveSelf());
    EXPECT_EQ(Controller().PanelImage->color.a, 1.f);

    bool hiddenAtRun = false;
    // The canvas state is read within the action, which proves the order: hide first, then run.
    PopupControllerScript::FadeInPanelOpen([&] { hiddenAtRun = !canvas.ActiveSelf(); });
    h.Advance(0.6);
    EXPECT_TRUE(hiddenAtRun);
    EXPECT_EQ(Controller().PanelImage->color.a, 0.f);
}

TEST_F(PopupFixture, LoadingScreenCoversWaitsASecondThenFollowsTheLoadToFull) {
    PopupControllerScript::LoadingPanelOpen("MainMenu");
    PopupControllerScript& controller = Controller();
    EXPECT_TRUE(controller.LoadingCanvasObject->ActiveSelf());
    EXPECT_EQ(controller.LoadingPanel->alpha, 0.f);
    h.Advance(0.35);
    EXPECT_EQ(controller.LoadingPanel->alpha, 1.f);

    // Cover done at 0.35 s, then 1 s of waiting with an empty bar.
    h.Advance(0.95);
    // 0.35 + 0.95 = 1.30 s, still before the 1.35 s at which the waiting ends, so the load has not
    // moved the bar yet.
    ASSERT_EQ(h.Engine().Scenes().ActiveSceneName(), "GamePlay");
    EXPECT_EQ(controller.FillerBar->fillAmount, 0.f);

    float lastFill = 0;
    // The limit of 30 frames turns a load that never finishes into a failed check instead of an
    // endless loop. The bar belongs to the gameplay scene, so it is read before each step, while
    // that scene is still the active one.
    for (int frame = 0; frame < 30 && h.Engine().Scenes().ActiveSceneName() == "GamePlay"; ++frame) {
        lastFill = controller.FillerBar->fillAmount;
        h.Step(1);
    }
    // The load stops at 0.9 until the switch, and 0.9 already fills the bar.
    EXPECT_EQ(lastFill, 1.f);
    EXPECT_EQ(h.Engine().Scenes().ActiveSceneName(), "MainMenu");
}
