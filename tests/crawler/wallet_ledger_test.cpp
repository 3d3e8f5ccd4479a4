// The crawler's books: they must catch a wallet that changes without a payout behind it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "crawler/WalletLedger.h"
#include "game/economy/CurrencyManagerScript.h"
#include "support/Harness.h"

namespace runway::testing {
namespace {

using game::CurrencyManagerScript;

// One act on the wallet and a piece of the fault text it must lead to; amounts and wording around
// that piece are free.
struct LedgerCase {
    const char* name;
    std::function<void()> act;
    const char* fault;  // "" when the books must balance
};

TEST(WalletLedger, TellsPaidRewardsAndSpendsFromChangesNothingAskedFor) {
    const LedgerCase cases[] = {
        {"a payout credited at once", [] { CurrencyManagerScript::CoinRewardAddAnimation(25); }, ""},
        {"a spend", [] { CurrencyManagerScript::AddGems(0), CurrencyManagerScript::SubCoin(0); }, ""},
        {"coins added with no payout", [] { CurrencyManagerScript::AddCoin(10); }, "credited 10 more than payouts asked for"},
        {"a payout credited twice",
         [] {
             CurrencyManagerScript::CoinRewardAddAnimation(5);
             CurrencyManagerScript::AddCoin(5);
         },
         "more than payouts asked for"},
        {"a total written behind the wallet's back", [] { CurrencyManagerScript::SetGemsSave(7); },
         "gems"},
        {"coins overspent", [] { CurrencyManagerScript::SubCoin(3); }, "coins fell to -3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, so the totals one case leaves behind cannot reach the next.
        Harness h;
        ASSERT_TRUE(h.Load("MainMenu"));
        // Built before the act, because a payout made earlier would go unheard and its credit
        // would look unasked for.
        WalletLedger ledger;
        c.act();
        // Long enough for the header's fly-in to land every icon.
        double now = 0;
        // 300 frames make 5 simulated seconds, short of the ledger's 12-second window, so the
        // expected faults come from `Reported` and `Frame`, not from overdue debts.
        for (int frame = 0; frame < 300; ++frame, now += 1.0 / 60) {
            h.Step(1);
            ledger.Frame(h.Engine(), now);
        }
        const std::string fault = ledger.Check(now);
        // A balanced case needs equality, because searching for an empty text succeeds in any
        // string.
        if (std::string(c.fault).empty())
            EXPECT_EQ(fault, "");
        else
            EXPECT_NE(fault.find(c.fault), std::string::npos) << "fault: '" << fault << "'";
    }
}

} // namespace
} // namespace runway::testing
