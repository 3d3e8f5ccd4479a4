// The reward fly-in through the real components: the split of an amount into flying icons,
// the credit arriving only as they land, the shared icon pool, the burst pool, and what a
// payout does where nothing can fly.
#include "EconomyWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/particles/ParticleSystem.h"
#include "game/economy/EconomySlots.h"
#include "game/economy/RewardBlastParticleScript.h"
#include "game/economy/TestRewardAddAnimation.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using economytest::EconomyWorld;
using economytest::SceneParts;
using economytest::WalletNotices;
using game::CurrencyManagerScript;

namespace {

// The coin notices only, as (total, effect) pairs.
std::vector<int32_t> CoinTotals(const WalletNotices& n) {
    std::vector<int32_t> totals;
    for (auto& notice : n.notices)
        if (notice.currency == 'C') totals.push_back(notice.total);
    return totals;
}

struct SplitCase {
    int32_t amount;
    int icons;
    int32_t share;
    int32_t remainder;
};

// Ten icons leave 0.05 s apart and each flies 0.25 s: the last lands 0.70 s after the
// start. A frame or two of slack either side.
constexpr double BeforeFirstLanding = 0.18;
constexpr double AfterLastLanding = 0.75;

} // namespace

TEST(RewardFlyIn, PaysEachAmountAsIconsThatCreditTheirShareOnlyWhenTheyLand) {
    const SplitCase cases[] = {
        {0, 0, 0, 0},   {3, 3, 1, 0},     {7, 7, 1, 0},       {10, 10, 1, 0},
        {19, 10, 1, 9}, {100, 10, 10, 0}, {1234, 10, 123, 4},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE("amount " + std::to_string(c.amount));
        EconomyWorld world;
        world.Load("T");
        WalletNotices notices;

        CurrencyManagerScript::CoinRewardAddAnimation(c.amount);
        // The remainder at once, with the effect; nothing of the shares yet.
        EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), c.remainder);
        world.Advance(BeforeFirstLanding);
        EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), c.remainder) << "a share arrived before its icon";
        EXPECT_EQ(world.IconsInFlight(), std::min(c.icons, 4));

        world.Advance(AfterLastLanding - BeforeFirstLanding);
        EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), c.amount);
        EXPECT_EQ(world.IconsInFlight(), 0);
        EXPECT_EQ(world.CoinLabel(), std::to_string(c.amount));

        // One notice for the remainder, then one per landing icon, each one share more.
        std::vector<int32_t> expected{c.remainder};
        for (int i = 1; i <= c.icons; ++i)
            expected.push_back(c.remainder + i * c.share);
        EXPECT_EQ(CoinTotals(notices), expected);
        EXPECT_TRUE(std::all_of(notices.notices.begin(), notices.notices.end(),
                                [](auto& n) { return n.effectcheck; }));
    }
}

TEST(RewardFlyIn, IconsLandOnTheHeadersCounterIconOfTheirCurrency) {
    EconomyWorld world;
    world.Load("T");
    CurrencyManagerScript::GemsRewardAddAnimation(30);
    // The first icon leaves at once from a random point of the box around the centre.
    ASSERT_EQ(world.IconsInFlight(), 1);
    const auto& first = world.FlyIn().TempRewardAddIconMoveScript.front();
    const engine::Vec3 start = first->node().LocalPosition();
    EXPECT_TRUE(start.x >= -250 && start.x <= 250 && start.y >= -150 && start.y <= 150)
        << start.x << "," << start.y;
    EXPECT_EQ(first->IconShow->sprite, "ui/gem");
    world.Advance(AfterLastLanding);
    EXPECT_EQ(CurrencyManagerScript::GetGemsSave(), 30);
    const engine::Vec3 target = world.Find(EconomyWorld::GemsIconPath)->WorldPosition();
    for (auto& icon : world.FlyIn().TempRewardAddIconMoveScript) {
        const engine::Vec3 at = icon->node().WorldPosition();
        EXPECT_NEAR(at.x, target.x, 0.01f);
        EXPECT_NEAR(at.y, target.y, 0.01f);
    }
}

TEST(RewardFlyIn, TwoFlyInsAtOnceShareOnePoolThatGrowsAndIsReused) {
    EconomyWorld world;
    world.Load("T");
    EXPECT_EQ(world.IconPoolSize(), 5u);

    CurrencyManagerScript::CoinRewardAddAnimation(100);
    CurrencyManagerScript::GemsRewardAddAnimation(55);
    int mostInFlight = 0;
    for (int frame = 0; frame < 50; ++frame) {
        world.Step(1);
        mostInFlight = std::max(mostInFlight, world.IconsInFlight());
    }
    EXPECT_GT(mostInFlight, 5);
    // Grown by what was needed at once: the count is taken after a frame's landings, the
    // launches (up to one per fly-in) come before them.
    const size_t grown = world.IconPoolSize();
    EXPECT_GE(grown, size_t(mostInFlight));
    EXPECT_LE(grown, size_t(mostInFlight) + 2);
    EXPECT_EQ(world.IconsInFlight(), 0);
    EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), 100);
    EXPECT_EQ(CurrencyManagerScript::GetGemsSave(), 55);

    // The pool never shrinks, and a later fly-in takes its free icons.
    CurrencyManagerScript::CoinRewardAddAnimation(10);
    world.Advance(AfterLastLanding);
    EXPECT_EQ(world.IconPoolSize(), grown);
    EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), 110);
}

TEST(RewardFlyIn, ANewerFlyInTakesThePayoutOverSoEachRewardIsPaidOnce) {
    // Two fly-ins alive at once, as while one scene replaces another.
    EconomyWorld world;
    SceneParts parts;
    parts.extra = [](engine::Node& root) { game::BuildRewardFlyIn(root.Find("OverlayCanvas")); };
    world.Load("T", parts);
    ASSERT_EQ(CurrencyManagerScript::CoinRewardHook.AnswerCount(), 1u);
    ASSERT_EQ(CurrencyManagerScript::GemsRewardHook.AnswerCount(), 1u);

    CurrencyManagerScript::CoinRewardAddAnimation(100);
    CurrencyManagerScript::GemsRewardAddAnimation(7);
    world.Advance(AfterLastLanding);
    EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), 100);
    EXPECT_EQ(CurrencyManagerScript::GetGemsSave(), 7);

    // When the newer one goes, the older one does not take the hooks back: payouts are
    // credited at once, as in a scene without a fly-in.
    game::RewardAddAnimationScript::Instance->GetNode()->Destroy();
    world.Step(1);
    EXPECT_FALSE(CurrencyManagerScript::CoinRewardHook.HasAnswer());
    CurrencyManagerScript::CoinRewardAddAnimation(5);
    EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), 105);
}

TEST(RewardFlyIn, APayoutBeforeTheFirstFrameMakesItsIconsOnDemand) {
    EconomyWorld world;
    world.Load("T", {}, false);
    EXPECT_EQ(world.IconPoolSize(), 0u);
    CurrencyManagerScript::CoinRewardAddAnimation(12);
    EXPECT_EQ(world.IconPoolSize(), 1u);
    EXPECT_EQ(world.IconsInFlight(), 1);
    EXPECT_EQ(world.BurstPoolSize(), 1u);
    EXPECT_EQ(world.BurstsPlaying(), 1);
    // The first frame still adds its five free icons and its one free burst.
    world.Step(1);
    EXPECT_EQ(world.IconPoolSize(), 6u);
    EXPECT_EQ(world.BurstPoolSize(), 2u);
    world.Advance(AfterLastLanding);
    EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), 12);
    EXPECT_EQ(world.IconPoolSize(), 6u);
}

TEST(RewardFlyIn, EveryLandingPlaysTheCounterClipWhenASoundManagerAnswers) {
    EconomyWorld world;
    world.Load("T");
    auto clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"coin", 0.2f, ""});
    std::vector<std::string> played;
    engine::Connection clipAnswer =
        game::economy_slots::GetCoinCounterAudioClip.Connect([clip] { return clip; });
    engine::Connection playAnswer = game::economy_slots::PlaySound.Connect(
        [&played](game::economy_slots::Clip c) { played.push_back(c->name); });

    CurrencyManagerScript::CoinRewardAddAnimation(6);
    world.Advance(0.10);
    EXPECT_TRUE(played.empty());
    world.Advance(AfterLastLanding);
    EXPECT_EQ(played, std::vector<std::string>(6, "coin"));

    // Without a sound manager the fly-in is silent and still pays.
    clipAnswer.Release();
    playAnswer.Release();
    CurrencyManagerScript::CoinRewardAddAnimation(4);
    world.Advance(AfterLastLanding);
    EXPECT_EQ(played.size(), 6u);
    EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), 10);
}

TEST(RewardFlyIn, ABurstRequestedWhileTheOnlyOneStillPlaysMakesASecond) {
    EconomyWorld world;
    world.Load("T");
    EXPECT_EQ(world.BurstPoolSize(), 1u);
    EXPECT_EQ(world.BurstsPlaying(), 0);

    CurrencyManagerScript::CoinRewardAddAnimation(50);
    world.Step(1);
    CurrencyManagerScript::GemsRewardAddAnimation(5);
    world.Step(1);
    EXPECT_EQ(world.BurstPoolSize(), 2u);
    EXPECT_EQ(world.BurstsPlaying(), 2);
    // Each burst's emitters wear the icon of its own currency.
    for (auto& burst : world.Blasts().TempRewardBlastParticleScriptStore) {
        ASSERT_FALSE(burst->RewardBlastParticle.empty());
        const std::string sprite = burst->RewardBlastParticle.front()->sprite;
        for (engine::ParticleSystem* emitter : burst->RewardBlastParticle) {
            EXPECT_EQ(emitter->sprite, sprite);
            EXPECT_GT(emitter->ParticleCount(), 0u);
        }
    }
    EXPECT_NE(world.Blasts().TempRewardBlastParticleScriptStore[0]->RewardBlastParticle[0]->sprite,
              world.Blasts().TempRewardBlastParticleScriptStore[1]->RewardBlastParticle[0]->sprite);

    // Finished bursts hide themselves and are played again from the pool.
    world.Advance(1.5);
    EXPECT_EQ(world.BurstsPlaying(), 0);
    CurrencyManagerScript::CoinRewardAddAnimation(1);
    EXPECT_EQ(world.BurstPoolSize(), 2u);
    EXPECT_EQ(world.BurstsPlaying(), 1);
}

TEST(RewardFlyIn, WhereNothingCanFlyThePayoutIsCreditedAtOnce) {
    // A hidden fly-in, and a scene without one (its hooks cleared when it went).
    {
        EconomyWorld world;
        world.Load("T");
        world.Find("OverlayCanvas/RewardFlyIn")->SetActive(false);
        CurrencyManagerScript::CoinRewardAddAnimation(1234);
        EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), 1234);
        EXPECT_EQ(world.IconsInFlight(), 0);

        SceneParts bare;
        bare.flyIn = false;
        world.Load("NoFlyIn", bare);
        EXPECT_EQ(game::RewardAddAnimationScript::Instance, nullptr);
        EXPECT_FALSE(CurrencyManagerScript::GemsRewardHook.HasAnswer());
        CurrencyManagerScript::GemsRewardAddAnimation(19);
        EXPECT_EQ(CurrencyManagerScript::GetGemsSave(), 19);
        EXPECT_EQ(world.GemsLabel(), "19");
    }
    EXPECT_FALSE(CurrencyManagerScript::CoinRewardHook.HasAnswer());
}

TEST(RewardFlyIn, TrialComponentFliesItsAmountFiveSecondsInAndLogsEachCredit) {
    EconomyWorld world;
    std::vector<std::string> lines;
    const int sink =
        world.engine.GetLog().AddSink([&lines](const engine::LogEntry& e) { lines.push_back(e.text); });
    SceneParts parts;
    parts.extra = [](engine::Node& root) {
        auto* trial = root.CreateChild("Trial")->AddComponent<game::TestRewardAddAnimation>();
        trial->Icon = "ui/coin";
        trial->RewardAmount = "1234";
        trial->StartPosition = root.Find("OverlayCanvas/RewardFlyIn");
        trial->TargetPosition = root.Find("OverlayCanvas/CurrencyHeader/CoinCounter/CoinIcon");
    };
    world.Load("T", parts);
    world.Advance(4.9);
    EXPECT_TRUE(lines.empty());
    world.Advance(0.1 + 0.02);
    EXPECT_EQ(lines, std::vector<std::string>{"Extra Amount >>>>   4"});
    world.Advance(AfterLastLanding);
    std::vector<std::string> expected{"Extra Amount >>>>   4"};
    expected.insert(expected.end(), 10, "Reward Amount >>>>   123");
    EXPECT_EQ(lines, expected);
    // Its credits go to the log, not to the wallet.
    EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), 0);
    world.engine.GetLog().RemoveSink(sink);
}
