// The reward presentation: a list granted and shown one reward at a time, 3.3 s apart,
// through the real popup controller and the real reward popup; lists dropped while one
// runs; the daily reward popup underneath; a popup taken away early.
#include "EconomyWorld.h"
#include "engine/diagnostics/LayoutCheck.h"
#include "engine/ui/Image.h"
#include "game/economy/EconomySlots.h"
#include "game/economy/RewardShowPopup.h"
#include "game/ui/PopupInterfaces.h"
#include "game/ui/PopupPaths.h"

#include <algorithm>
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

TEST(RewardPresentation, AListSentWhileAnotherRunsIsDroppedAndTheNextOneAfterIsShown) {
    Presentation p;
    std::vector<int> lateGrants;
    auto late = [&lateGrants](int amount) {
        return ShowReward(amount, "ui/gem", [&lateGrants](int a) { lateGrants.push_back(a); });
    };

    RewardControllerManager::RewardShow({p.Reward(1), p.Reward(2)});
    p.world.Advance(1);
    RewardControllerManager::RewardShow({late(90), late(91)});
    p.world.Advance(2 * PerReward);
    EXPECT_TRUE(lateGrants.empty());
    EXPECT_EQ(p.grants.size(), 2u);
    EXPECT_FALSE(p.Manager().RewardCollect);

    RewardControllerManager::RewardShow({late(7)});
    EXPECT_EQ(lateGrants, std::vector<int>{7});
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
