// The reward presentation: a list granted and shown one reward at a time, 3.3 s apart,
// through the real popup controller and the real reward popup; lists dropped while one
// runs wait their turn; the daily reward popup underneath; a popup taken away early.
#include "EconomyWorld.h"
#include "engine/diagnostics/LayoutCheck.h"
#include "engine/ui/Image.h"
#include "game/economy/EconomySlots.h"
#include "game/economy/RewardShowPopup.h"
#include "game/ui/PopupInterfaces.h"
#include "game/ui/PopupPaths.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using economytest::EconomyWorld;
using game::RewardControllerManager;
using game::RewardShowPopup;
using game::ShowReward;

namespace {

// Stands in for the popups a presentation runs over: the daily reward popup and any other.
class StandInPopup : public game::Popup, public game::IDailyRewardPopup, public game::ISettingPopup {
public:
    void PanelOpen(bool, int, std::function<void()>) override {}
    game::DailyRewardButtonScript* GetDailyRewardButton(int) override { return nullptr; }
    void SettingPanelOpen() override {}
};

void RegisterStandIn(engine::Engine& engine, const char* path) {
    engine.GetResources().Register(path, [](engine::Engine&) {
        auto root = engine::Node::Create("StandIn");
        root->AddComponent<StandInPopup>();
        return root;
    });
}

// A world whose scene has a popup open (the background shown), so reward popups show.
struct Presentation {
    EconomyWorld world;
    // Each grant: the amount and the scene time it ran at.
    struct Grant {
        int amount;
        double at;
    };
    std::vector<Grant> grants;

    explicit Presentation(bool dailyRewardUnderneath = false) {
        RegisterStandIn(world.engine, game::popup_paths::DailyRewardPopup);
        RegisterStandIn(world.engine, game::popup_paths::SettingPopup);
        world.Load("T");
        if (dailyRewardUnderneath)
            game::PopupControllerScript::DailyRewardShowPanelOpen(true, 1, 6, nullptr, nullptr);
        else
            game::PopupControllerScript::SettingPanelOpen(6);
        world.Step(2);
    }
    ShowReward Reward(int amount, const char* icon = "ui/coin") {
        return ShowReward(amount, icon, [this](int granted) { grants.push_back({granted, world.Now()}); });
    }
    RewardControllerManager& Manager() { return *world.Get<RewardControllerManager>("RewardController"); }
    // The reward popups alive now, oldest first.
    std::vector<RewardShowPopup*> Popups() {
        std::vector<RewardShowPopup*> out;
        for (auto& child : game::PopupControllerScript::Instance->SpawnPanelParent->Children())
            if (auto* popup = child->GetComponent<RewardShowPopup>(); popup && child->IsAlive())
                out.push_back(popup);
        return out;
    }
};

constexpr double PerReward = RewardShowPopup::ShowTime + RewardShowPopup::HandOnDelay;
// A frame and a half: the popup arrives a frame after its request.
constexpr double Slack = 1.5 / 60;

} // namespace

TEST(RewardPresentation, GrantsAndShowsEachRewardOfAListThreePointThreeSecondsApart) {
    Presentation p;
    const double start = p.world.Now();
    std::vector<std::string> shown; // "+amount icon" of every popup that appeared
    // Weak references: a later popup may take the memory of an earlier one.
    std::vector<engine::Ref<RewardShowPopup>> seen;
    RewardControllerManager::RewardShow({p.Reward(5), p.Reward(0, "ui/gem"), p.Reward(12)});
    EXPECT_TRUE(p.Manager().RewardCollect);

    for (int frame = 0; frame < int((3 * PerReward + 0.5) * 60); ++frame) {
        for (RewardShowPopup* popup : p.Popups()) {
            if (std::any_of(seen.begin(), seen.end(), [popup](auto& r) { return r.Get() == popup; }))
                continue;
            seen.emplace_back(popup);
            shown.push_back(popup->RewardClaimText->text + " " + popup->RewardClaimIcon->sprite);
        }
        // Each reward is granted before its popup is shown.
        EXPECT_LE(seen.size(), p.grants.size());
        p.world.Step(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"+5 ui/coin", "+0 ui/gem", "+12 ui/coin"}));
    ASSERT_EQ(p.grants.size(), 3u);
    EXPECT_EQ(p.grants[0].amount, 5);
    EXPECT_EQ(p.grants[1].amount, 0);
    EXPECT_EQ(p.grants[2].amount, 12);
    EXPECT_NEAR(p.grants[0].at, start, 1e-9);
    EXPECT_NEAR(p.grants[1].at - p.grants[0].at, PerReward, Slack);
    EXPECT_NEAR(p.grants[2].at - p.grants[1].at, PerReward, Slack);
    // Over once the last popup has handed on; every popup closed itself.
    EXPECT_FALSE(p.Manager().RewardCollect);
    EXPECT_TRUE(p.Popups().empty());
    // The popup the presentation ran over is still open.
    EXPECT_NE(game::PopupControllerScript::Instance->PreviousPopup.Get(), nullptr);
}

namespace {

// Watches the reward popups frame by frame: the "+amount icon" of every popup the player
// saw, in the order they appeared, each counted once.
struct ShownPopups {
    std::vector<std::string> texts;
    std::vector<engine::Ref<RewardShowPopup>> seen; // weak: a later popup may reuse memory
    void Look(Presentation& p) {
        for (RewardShowPopup* popup : p.Popups()) {
            if (std::any_of(seen.begin(), seen.end(), [popup](auto& r) { return r.Get() == popup; }))
                continue;
            seen.emplace_back(popup);
            texts.push_back(popup->RewardClaimText->text + " " + popup->RewardClaimIcon->sprite);
        }
    }
    void Run(Presentation& p, double seconds) {
        for (int frame = 0; frame < int(std::lround(seconds * 60)); ++frame) {
            Look(p);
            p.world.Step(1);
        }
        Look(p);
    }
};

// A reward paid into the real wallet through the fly-in, as the daily reward and the spin
// wheel pay theirs.
ShowReward Paid(Presentation& p, int amount, bool gems = false) {
    return ShowReward(amount, gems ? "ui/gem" : "ui/coin", [&p, gems](int granted) {
        p.grants.push_back({granted, p.world.Now()});
        gems ? game::CurrencyManagerScript::GemsRewardAddAnimation(granted)
             : game::CurrencyManagerScript::CoinRewardAddAnimation(granted);
    });
}

} // namespace

// Lists that come while one is on screen (a spin paid during the daily reward's two
// rewards) wait their turn: every reward is granted once, shown once, in arrival order,
// and what reached the wallet is exactly what the popups showed.
TEST(RewardPresentation, ListsArrivingDuringAPresentationFollowItInOrderExactlyOnce) {
    struct Case {
        const char* name;
        int lists; // lists sent one second apart after the first
    };
    for (const Case& c : {Case{"two lists", 2}, Case{"three lists", 3}}) {
        SCOPED_TRACE(c.name);
        Presentation p;
        ShownPopups shown;
        const double start = p.world.Now();
        RewardControllerManager::RewardShow({Paid(p, 100), Paid(p, 5, true)});
        std::vector<std::string> expected{"+100 ui/coin", "+5 ui/gem"};
        int coins = 100, gems = 5;
        for (int i = 1; i <= c.lists; ++i) {
            shown.Run(p, 1);
            RewardControllerManager::RewardShow({Paid(p, 10 * i)});
            expected.push_back("+" + std::to_string(10 * i) + " ui/coin");
            coins += 10 * i;
        }
        EXPECT_TRUE(p.Manager().RewardCollect);
        shown.Run(p, (2 + c.lists) * PerReward + 1);

        EXPECT_EQ(shown.texts, expected);
        ASSERT_EQ(p.grants.size(), expected.size());
        // One reward after another with no gap and no overlap, across the lists.
        EXPECT_NEAR(p.grants[0].at, start, 1e-9);
        for (size_t i = 1; i < p.grants.size(); ++i)
            EXPECT_NEAR(p.grants[i].at - p.grants[i - 1].at, PerReward, Slack) << "reward " << i;
        EXPECT_EQ(game::CurrencyManagerScript::GetCoinSave(), coins);
        EXPECT_EQ(game::CurrencyManagerScript::GetGemsSave(), gems);
        EXPECT_FALSE(p.Manager().RewardCollect);
        EXPECT_TRUE(p.Manager().WaitingRewardData.empty());
        EXPECT_TRUE(p.Popups().empty());
    }
}

// The last popup of a list closing: before it hands on, a new list waits for the hand-on;
// after it, the new list starts at once (its popup opens while the old one shrinks away).
TEST(RewardPresentation, AListArrivingAsTheLastPopupClosesIsShownOnceRightAfterIt) {
    struct Case {
        const char* name;
        double arrival;   // seconds after the first list was sent
        double firstShow; // when its reward is granted and shown
    };
    const double closing = RewardShowPopup::ShowTime + 0.1;
    const double shrinking = PerReward + 2.0 / 60; // handed on, close animation still running
    for (const Case& c : {Case{"during the close, before the hand-on", closing, PerReward},
                          Case{"after the hand-on, while it shrinks", shrinking, shrinking}}) {
        SCOPED_TRACE(c.name);
        Presentation p;
        ShownPopups shown;
        const double start = p.world.Now();
        RewardControllerManager::RewardShow({Paid(p, 40)});
        shown.Run(p, c.arrival);
        RewardControllerManager::RewardShow({Paid(p, 7, true), Paid(p, 8)});
        shown.Run(p, 3 * PerReward);

        EXPECT_EQ(shown.texts, (std::vector<std::string>{"+40 ui/coin", "+7 ui/gem", "+8 ui/coin"}));
        ASSERT_EQ(p.grants.size(), 3u);
        EXPECT_NEAR(p.grants[1].at - start, c.firstShow, Slack);
        EXPECT_NEAR(p.grants[2].at - p.grants[1].at, PerReward, Slack);
        EXPECT_EQ(game::CurrencyManagerScript::GetCoinSave(), 48);
        EXPECT_EQ(game::CurrencyManagerScript::GetGemsSave(), 7);
        EXPECT_FALSE(p.Manager().RewardCollect);
    }
}

// A grant that pays a further list (a reward whose callback pays again) queues it behind
// the rest of its own list instead of cutting in.
TEST(RewardPresentation, AListPaidFromInsideAGrantWaitsBehindTheRestOfItsList) {
    Presentation p;
    ShownPopups shown;
    ShowReward chaining(1, "ui/coin", [&p](int granted) {
        p.grants.push_back({granted, p.world.Now()});
        RewardControllerManager::RewardShow({p.Reward(3)});
    });
    RewardControllerManager::RewardShow({chaining, p.Reward(2)});
    shown.Run(p, 3 * PerReward + 1);
    EXPECT_EQ(shown.texts, (std::vector<std::string>{"+1 ui/coin", "+2 ui/coin", "+3 ui/coin"}));
    ASSERT_EQ(p.grants.size(), 3u);
    EXPECT_FALSE(p.Manager().RewardCollect);
}

TEST(RewardPresentation, AnEmptyListOrNoManagerGrantsNothingAndShowsNothing) {
    Presentation p;
    RewardControllerManager::RewardShow({});
    p.world.Step(2);
    EXPECT_FALSE(p.Manager().RewardCollect);
    EXPECT_TRUE(p.Popups().empty());

    p.Manager().GetNode()->SetActive(false);
    RewardControllerManager::RewardShow({p.Reward(3)});
    p.world.Step(2);
    EXPECT_TRUE(p.grants.empty());
    EXPECT_TRUE(p.Popups().empty());
}

TEST(RewardPresentation, OverTheDailyRewardPopupItsDayIconsHideForTheFirstThreeSecondsOfEachReward) {
    for (const bool daily : {true, false}) {
        SCOPED_TRACE(daily ? "over the daily reward popup" : "over another popup");
        Presentation p(daily);
        std::vector<std::string> events;
        engine::Connection icons = game::economy_slots::ButtonIconDisable.Connect(
            [&](bool status) { events.push_back(std::string(status ? "icons shown" : "icons hidden")); });
        std::vector<engine::Connection> popupEvents;

        RewardControllerManager::RewardShow({p.Reward(4), p.Reward(8)});
        p.world.Step(1);
        ASSERT_EQ(p.Popups().size(), 1u);
        RewardShowPopup* first = p.Popups().front();
        popupEvents.push_back(first->PanelClose.Connect([&] { events.push_back("closing"); }));
        p.world.Advance(RewardShowPopup::ShowTime - 0.1);
        EXPECT_EQ(events, daily ? std::vector<std::string>{"icons hidden"} : std::vector<std::string>{});
        p.world.Advance(0.2);
        EXPECT_EQ(events, daily ? (std::vector<std::string>{"icons hidden", "icons shown", "closing"})
                                : std::vector<std::string>{"closing"});
        p.world.Advance(PerReward);
        EXPECT_EQ(events.size(), daily ? 5u : 1u);
    }
}

TEST(RewardPresentation, TheOpenRewardPopupPassesTheLayoutCheck) {
    Presentation p;
    RewardControllerManager::RewardShow({p.Reward(2147483647)});
    p.world.Advance(1);
    ASSERT_EQ(p.Popups().size(), 1u);
    EXPECT_EQ(p.Popups().front()->RewardClaimText->text, "+2147483647");
    engine::LayoutCheckOptions options;
    // The stand-in popup underneath is no part of this.
    options.ignore = {"PopupCanvas/BgPanel/StandIn"};
    const engine::LayoutReport report = engine::LayoutCheck::RunAtAspects(
        p.world.engine, p.world.engine.TextMeasurer(), [&p] { p.world.Advance(1.0 / 60); }, options);
    EXPECT_TRUE(report.Ok()) << report.ToString();
}

TEST(RewardPresentation, APopupHiddenBeforeItHandsOnStillLetsTheRestOfTheListBeGranted) {
    Presentation p;
    RewardControllerManager::RewardShow({p.Reward(10), p.Reward(20), p.Reward(30)});
    p.world.Advance(1);
    ASSERT_EQ(p.grants.size(), 1u);
    // The popup container goes (the player switched tab, or closed the popup underneath).
    game::PopupControllerScript::Instance->SpawnPanelParent->SetActive(false);
    p.world.Step(4);
    ASSERT_EQ(p.grants.size(), 3u);
    EXPECT_EQ(p.grants[2].amount, 30);
    EXPECT_FALSE(p.Manager().RewardCollect);
    p.world.Step(1);
    EXPECT_TRUE(p.Popups().empty());
}
