// The spin wheel in the real main menu: the wheel stops under the drawn sector and pays
// it, the price in gems, the advertisement spins' daily limit and their reset.
#include <gtest/gtest.h>

#include "FeatureHarness.h"
#include "engine/services/DateTime.h"
#include "game/features/spin_wheel/SpinWheelAngles.h"
#include "game/features/spin_wheel/SpinWheelControllerScript.h"
#include "game/features/spin_wheel/SpinWheelItemScript.h"
#include "game/features/spin_wheel/SpinWheelPointerScript.h"
#include "game/features/tasks/TaskManagerScript.h"

#include <cmath>
#include <string>

using game::SpinWheelControllerScript;
using namespace featuretest;

namespace {

constexpr const char* OpenButton = "Canvas/OtherButtons/RightButtons/SpinWheelButtonGroup/SpinWheelButton";
const std::string Inner = std::string(Popups) + "SpinWheelPopup/InnerPanel/";
// The shipped wheel: its sectors' rewards in order, negative for gems.
constexpr int kSectorReward[] = {50, -2, 100, 25, -5, 200, 75, -10};
constexpr int Price = 10;
// Back-swing, main spin and settle of the shipped wheel, with room to spare.
constexpr double SpinSeconds = 5;

struct AngleCase {
    int from, to;
    float dir;   // +1 counter-clockwise, -1 clockwise
    float turn;  // the wheel's net turn with one extra turn: dir * (angle + 360)
};

TEST(SpinWheelAngles, NetTurnsBringTheTargetUnderThePointer) {
    const AngleCase cases[] = {
        {2, 5, 1, 495}, {5, 2, 1, 585}, {2, 5, -1, -225}, {5, 2, -1, -855}, {3, 3, 1, 720}, {0, 7, 1, 675},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to) + " dir " + std::to_string(c.dir));
        const float turn = c.dir * (game::spin_wheel::AngleToNextSector(c.from, c.to, 8, 45, c.dir) + 360);
        EXPECT_FLOAT_EQ(turn, c.turn);
        EXPECT_EQ(game::spin_wheel::SectorUnderPointer(float(c.from) * 45 + turn, 8), c.to);
    }
}

struct Wheel : runway::testing::Harness {
    explicit Wheel(uint64_t seed = 1) : Harness(seed) {}
    bool Open() {
        if (!OpenMenu(*this)) return false;
        if (!Tap(OpenButton)) return false;
        Advance(0.6);
        return controller() != nullptr;
    }
    SpinWheelControllerScript* controller() { return Get<SpinWheelControllerScript>(Inner); }
    bool Highlighted(int sector) {
        return Find(Inner + "Wheel/Sector" + std::to_string(sector) + "/Highlight")->ActiveSelf();
    }
};

TEST(SpinWheel, EachPaidSpinStopsUnderTheDrawnSectorAndPaysIt) {
    for (uint64_t seed : {1u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        Wheel h(seed);
        game::CurrencyManagerScript::SetGemsSave(4 * Price);
        ASSERT_TRUE(h.Open());
        int coins = 0, gems = 0, coinSpins = 0;
        for (int spin = 0; spin < 4; ++spin) {
            ASSERT_TRUE(h.Tap(Inner + "SpinButton")) << h.lastError;
            SpinWheelControllerScript* wheel = h.controller();
            const int drawn = wheel->nextSector;
            const float start = wheel->WheelAngle();
            const int ticksBefore = h.Get<game::SpinWheelPointerScript>(Inner + "Pointer")->Ticks();
            EXPECT_TRUE(wheel->IsSpinning());
            h.Advance(SpinSeconds);
            EXPECT_FALSE(wheel->IsSpinning());
            EXPECT_EQ(wheel->currSector, drawn);
            EXPECT_EQ(game::spin_wheel::SectorUnderPointer(wheel->WheelAngle(), 8), drawn);
            // At least one whole turn (three with the shipped settings) plus the way there.
            EXPECT_GE(std::fabs(wheel->WheelAngle() - start), 3 * 360 - 1);
            // The pointer ticks once per peg (16 on the rim) the wheel passes.
            const int ticks = h.Get<game::SpinWheelPointerScript>(Inner + "Pointer")->Ticks() - ticksBefore;
            EXPECT_NEAR(ticks, std::fabs(wheel->WheelAngle() - start) / 22.5, 2);
            EXPECT_TRUE(h.Highlighted(drawn));
            h.Advance(4); // the reward popup and the fly-in
            (kSectorReward[drawn] > 0 ? coins : gems) += std::abs(kSectorReward[drawn]);
            coinSpins += kSectorReward[drawn] > 0;
            EXPECT_EQ(Coins(), coins);
            EXPECT_EQ(Gems(), 4 * Price - (spin + 1) * Price + gems);
        }
        // Every coin reward counts toward the daily task, with the task popup never opened.
        EXPECT_EQ(game::TaskManagerScript::GetTaskSpinWheel(), coinSpins);
    }
}

TEST(SpinWheel, TheMotionSwingsBackOvershootsAndSettles) {
    Wheel h;
    game::CurrencyManagerScript::SetGemsSave(Price);
    ASSERT_TRUE(h.Open());
    ASSERT_TRUE(h.Tap(Inner + "SpinButton"));
    SpinWheelControllerScript* wheel = h.controller();
    const float net = 360.f * 3 + wheel->GetAngleToNextSector(wheel->nextSector);
    float least = 0, most = 0;
    for (int frame = 0; frame < 60 * SpinSeconds; ++frame) {
        h.Step(1);
        least = std::min(least, wheel->WheelAngle());
        most = std::max(most, wheel->WheelAngle());
    }
    EXPECT_NEAR(least, -5, 0.5);     // the back-swing
    EXPECT_NEAR(most, net + 5, 0.5); // the overshoot
    EXPECT_NEAR(wheel->WheelAngle(), net, 0.01);
}

TEST(SpinWheel, APriceOfExactlyTheBalanceSpinsAndOneShortDoesNot) {
    Wheel h;
    game::CurrencyManagerScript::SetGemsSave(Price - 1);
    ASSERT_TRUE(h.Open());
    ASSERT_TRUE(h.Tap(Inner + "SpinButton"));
    EXPECT_FALSE(h.controller()->IsSpinning());
    EXPECT_EQ(Gems(), Price - 1);
    EXPECT_TRUE(h.Find(Inner + "Warning")->ActiveSelf());
    h.Advance(2.5);
    EXPECT_FALSE(h.Find(Inner + "Warning")->ActiveSelf());

    game::CurrencyManagerScript::SetGemsSave(Price);
    ASSERT_TRUE(h.Tap(Inner + "SpinButton"));
    EXPECT_TRUE(h.controller()->IsSpinning());
    EXPECT_EQ(Gems(), 0);
    // The buttons rest while the wheel turns: nothing more is charged, the target stays.
    const int drawn = h.controller()->nextSector;
    game::CurrencyManagerScript::SetGemsSave(Price);
    h.Tap(Inner + "SpinButton");
    h.controller()->StartSpin();
    EXPECT_EQ(Gems(), Price);
    EXPECT_EQ(h.controller()->nextSector, drawn);
}

TEST(SpinWheel, AdvertisementSpinsStopAtTheDailyLimitUntilTheDayClockResets) {
    Wheel h;
    h.Clock().SetLocal(engine::DateTime::FromCivil(2026, 6, 1, 10, 0));
    ASSERT_TRUE(h.Open());
    // Without an ad manager the button spins nothing.
    ASSERT_TRUE(h.Tap(Inner + "WatchAdButton"));
    EXPECT_FALSE(h.controller()->IsSpinning());
    EXPECT_EQ(h.prefs().GetInt("SpinWheelWatchADCounterSaveString", 0), 0);

    AdService ads(h);
    for (int spin = 1; spin <= 3; ++spin) {
        ASSERT_TRUE(h.Tap(Inner + "WatchAdButton")) << spin;
        ASSERT_TRUE(ads.Watch()) << spin;
        EXPECT_TRUE(h.controller()->IsSpinning());
        EXPECT_EQ(h.prefs().GetInt("SpinWheelWatchADCounterSaveString", 0), spin);
        h.Advance(SpinSeconds + 4);
    }
    EXPECT_FALSE(h.Find(Inner + "WatchAdButton")->ActiveSelf());

    // The same day later: still hidden. The next day: offered again.
    h.Clock().AdvanceSeconds(3600);
    ASSERT_TRUE(h.Open());
    EXPECT_FALSE(h.Find(Inner + "WatchAdButton")->ActiveSelf());
    h.Clock().AdvanceSeconds(86400);
    ASSERT_TRUE(h.Open());
    EXPECT_TRUE(h.Find(Inner + "WatchAdButton")->ActiveSelf());
    EXPECT_EQ(h.prefs().GetInt("SpinWheelWatchADCounterSaveString", 0), 0);
}

TEST(SpinWheel, AWheelTakenAwayMidSpinStillPaysTheDrawnSector) {
    Wheel h;
    game::CurrencyManagerScript::SetGemsSave(Price);
    ASSERT_TRUE(h.Open());
    ASSERT_TRUE(h.Tap(Inner + "SpinButton"));
    const int drawn = h.controller()->nextSector;
    h.Advance(1);
    ASSERT_TRUE(h.Tap("OverlayCanvas/BottomBar/TasksTab")); // a tab closes any popup at once
    h.Advance(4);
    EXPECT_EQ(h.Find(std::string(Popups) + "SpinWheelPopup"), nullptr);
    EXPECT_EQ(kSectorReward[drawn] > 0 ? Coins() : Gems(), std::abs(kSectorReward[drawn]));
}

TEST(SpinWheel, ValidateKeepsTheMotionInRange) {
    Wheel h;
    ASSERT_TRUE(h.Open());
    SpinWheelControllerScript* wheel = h.controller();
    wheel->inRotAngle = 15;
    wheel->mainRotTime = 0;
    wheel->spinSpeedMultiplier = 0;
    wheel->outRotTime = -1;
    wheel->Validate();
    EXPECT_EQ(wheel->inRotAngle, 10);
    EXPECT_FLOAT_EQ(wheel->mainRotTime, 0.1f);
    EXPECT_EQ(wheel->spinSpeedMultiplier, 1);
    EXPECT_EQ(wheel->outRotTime, 0);
}

} // namespace
