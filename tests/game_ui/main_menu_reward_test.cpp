// A reward paid in the real main menu flies into the header and is credited on arrival.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/economy/CurrencyManagerScript.h"
#include "support/Harness.h"

namespace {

constexpr const char* CoinText = "OverlayCanvas/Header/CurrencyHeader/CoinCounter/CoinText";
constexpr const char* GemsText = "OverlayCanvas/Header/CurrencyHeader/GemsCounter/GemsText";

TEST(MainMenuReward, CoinsAndGemsFlyIntoTheHeaderAndAreCreditedOnArrival) {
    runway::testing::Harness h;
    ASSERT_TRUE(h.Load("MainMenu"));
    h.Advance(0.5);
    ASSERT_NE(h.Get<engine::Text>(CoinText), nullptr);
    EXPECT_EQ(h.Get<engine::Text>(CoinText)->text, "0");

    game::CurrencyManagerScript::CoinRewardAddAnimation(1234);
    game::CurrencyManagerScript::GemsRewardAddAnimation(7);
    h.Step(1);
    // Only the remainder is credited at once; the ten shares come with the icons.
    EXPECT_LT(game::CurrencyManagerScript::GetCoinSave(), 1234);
    EXPECT_LT(game::CurrencyManagerScript::GetGemsSave(), 7);

    h.Advance(3.0);
    EXPECT_EQ(game::CurrencyManagerScript::GetCoinSave(), 1234);
    EXPECT_EQ(game::CurrencyManagerScript::GetGemsSave(), 7);
    EXPECT_EQ(h.prefs().GetString("CoinSaveString"), "10011010010");
    EXPECT_EQ(h.Get<engine::Text>(CoinText)->text, "1234");
    EXPECT_EQ(h.Get<engine::Text>(GemsText)->text, "7");
}

} // namespace
