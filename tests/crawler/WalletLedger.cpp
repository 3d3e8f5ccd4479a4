/*
 * Follows the wallet through its signals and compares three accounts of the same money: what
 * payouts asked for, what the wallet reported and what the save holds. The reward hooks raise an
 * account's `owed`, a reported rise lowers it, and `Frame` pairs popups with payouts and then
 * tests the balances. Signals that arrive between two calls of `Frame` are stamped with the time
 * of the earlier call. Once a fault is set, later reports are no longer judged; debts and popups
 * that are merely overdue are left to `Check`.
 */
#include "crawler/WalletLedger.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "game/economy/CurrencyManagerScript.h"
#include "game/economy/RewardShowPopup.h"

namespace runway::testing {

using game::CurrencyManagerScript;

namespace {

// A popup that nothing paid within this long is a lost reward; a payout credited later
// than this never arrived.
constexpr double PayWindow = 12.0;

} // namespace

WalletLedger::WalletLedger() {
    // Starts from the saved totals, so the first report is measured as a change from them and not
    // from zero.
    coins.total = CurrencyManagerScript::GetCoinSave();
    gems.total = CurrencyManagerScript::GetGemsSave();
    // The slots capture `this`, so the ledger has to stay at one address while they are connected.
    m_coinConnection = CurrencyManagerScript::CoinTextUpdate.Connect([this](int32_t total, bool earning) {
        Reported(coins, total, earning);
    });
    m_gemsConnection = CurrencyManagerScript::GemsTextUpdate.Connect([this](int32_t total, bool earning) {
        Reported(gems, total, earning);
    });
    // Listens to every payout. With no fly-in answering beside it, the ledger pays at once,
    // as the wallet itself does when nobody answers.
    m_coinHook = CurrencyManagerScript::CoinRewardHook.Connect([this](std::string reward) {
        // Booked before the credit: `AddCoin` reports its new total through `CoinTextUpdate`, and
        // `Reported` then finds the debt it settles.
        Requested(false, reward, m_now);
        if (CurrencyManagerScript::CoinRewardHook.AnswerCount() == 1)
            if (auto value = CurrencyManagerScript::ParseAmount(reward); value && *value >= 0)
                CurrencyManagerScript::AddCoin(*value);
    });
    m_gemsHook = CurrencyManagerScript::GemsRewardHook.Connect([this](std::string reward) {
        Requested(true, reward, m_now);
        if (CurrencyManagerScript::GemsRewardHook.AnswerCount() == 1)
            if (auto value = CurrencyManagerScript::ParseAmount(reward); value && *value >= 0)
                CurrencyManagerScript::AddGems(*value);
    });
}

WalletLedger::~WalletLedger() = default;

// Zero, negative and unreadable amounts open no debt. The wait runs from the oldest debt: payouts
// of 5 at second 1 and 7 at second 3 leave 12 owed since second 1.
void WalletLedger::Requested(bool gem, const std::string& amount, double now) {
    const auto value = CurrencyManagerScript::ParseAmount(amount);
    if (!value || *value <= 0) return;
    Account& a = gem ? gems : coins;
    if (a.owed == 0) a.owedSince = now;
    a.owed += *value;
    a.requested += *value;
    m_payouts.push_back({gem, *value, now});
}

void WalletLedger::Reported(Account& a, int32_t total, bool earning) {
    // Subtracted in 64 bits, since two int32 totals can lie further apart than an int32 can hold.
    const int64_t delta = int64_t(total) - a.total;
    a.total = total;
    if (!fault.empty()) return;
    if (total < 0) fault = std::string(a.name) + " fell to " + std::to_string(total);
    if (delta > 0) {
        if (!earning)
            fault = std::string(a.name) + " rose by " + std::to_string(delta) + " in a report that was not an earning";
        // The fly-in may answer a payout before the ledger hears of it; the books are
        // judged at the end of the frame.
        a.owed -= delta;
        a.credited += delta;
        // A part payment restarts the wait: with 25 owed and 10 credited, 15 stays owed from now
        // on, so a fly-in landing icon by icon is not called late while credits keep coming.
        a.owedSince = a.owed > 0 ? m_now : -1;
    }
}

void WalletLedger::WatchPopups(engine::Engine& engine, double now) {
    std::vector<game::RewardShowPopup*> found;
    if (auto* scene = engine.Scenes().ActiveScene()) scene->Root().GetComponentsInChildren(found);
    engine.PersistentRoot().GetComponentsInChildren(found);
    std::set<const game::RewardShowPopup*> live(found.begin(), found.end());
    for (auto* popup : found) {
        if (m_livePopups.count(popup) || !popup->RewardClaimText) continue;
        const std::string& text = popup->RewardClaimText->text;
        // `ParseAmount` refuses a leading plus, so "+25" is passed to it as "25".
        const auto value = CurrencyManagerScript::ParseAmount(text.rfind('+', 0) == 0 ? text.substr(1) : text);
        if (!value) {
            if (fault.empty()) fault = "a reward popup showed '" + text + "', not an amount";
            continue;
        }
        const bool gem = popup->RewardClaimIcon && popup->RewardClaimIcon->sprite.find("gem") != std::string::npos;
        m_shown.push_back({gem, *value, now});
        ++rewardPopups;
    }
    // Replacing the set forgets popups absent from this look, so a later popup that reuses an
    // address counts as new.
    m_livePopups = std::move(live);
}

void WalletLedger::Frame(engine::Engine& engine, double now) {
    m_now = now;
    // A reward popup stays up for seconds; a look every few frames sees each one.
    if (m_frame++ % 10 == 0) WatchPopups(engine, now);
    // Pair each reward popup with one payout of the same amount near it in time.
    for (auto& shown : m_shown) {
        if (shown.matched) continue;
        for (auto& payout : m_payouts)
            if (!payout.matched && payout.gem == shown.gem && payout.amount == shown.amount &&
                payout.at > shown.at - PayWindow && payout.at < shown.at + PayWindow) {
                // Both sides are used up, so two popups of 25 need two payouts of 25.
                payout.matched = shown.matched = true;
                break;
            }
    }
    if (!fault.empty()) return;
    for (Account* a : {&coins, &gems})
        if (a->owed < 0) {
            fault = std::string(a->name) + " were credited " + std::to_string(-a->owed) +
                    " more than payouts asked for (a reward paid twice?)";
            return;
        }
    // Catches a write that sent no report, such as a direct `SetGemsSave`.
    const int64_t savedCoins = CurrencyManagerScript::GetCoinSave(), savedGems = CurrencyManagerScript::GetGemsSave();
    if (savedCoins != coins.total)
        fault = "saved coins went from " + std::to_string(coins.total) + " to " + std::to_string(savedCoins) +
                " outside the wallet's operations";
    else if (savedGems != gems.total)
        fault = "saved gems went from " + std::to_string(gems.total) + " to " + std::to_string(savedGems) +
                " outside the wallet's operations";
}

std::string WalletLedger::Check(double now) const {
    if (!fault.empty()) return fault;
    for (const Account* a : {&coins, &gems})
        if (a->owed > 0 && now - a->owedSince > PayWindow)
            return std::to_string(a->owed) + " " + a->name + " asked for by a payout were never credited";
    // A popup seen at second 20 can pair with payouts made before second 32 and is faulted only
    // after second 32, when no new payout can match it.
    for (const auto& shown : m_shown)
        if (!shown.matched && now - shown.at > PayWindow)
            return "a reward popup showed +" + std::to_string(shown.amount) + (shown.gem ? " gems" : " coins") +
                   " and nothing paid it";
    return "";
}

} // namespace runway::testing
