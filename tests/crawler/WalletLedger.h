#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace game {
class RewardShowPopup;
}
namespace engine {
class Engine;
}

namespace runway::testing {

// Keeps the books on the player's coins and gems while the crawler plays. Every payout
// the game asks for (it answers the reward hooks), every total the wallet reports, and
// every reward popup that opens are written down; `Check` says what does not add up:
// a total below zero, a saved total the wallet never reported, coins credited without a
// payout asking for them (a reward paid twice), a payout never credited, a reward popup
// that nothing paid. Call `Frame` after every simulated frame.
class WalletLedger {
public:
    WalletLedger();
    ~WalletLedger();

    void Frame(engine::Engine& engine, double now);
    // "" when the books balance at simulated time `now`, else the first fault.
    std::string Check(double now) const;

    struct Account {
        const char* name;
        int64_t total = 0;    // the last total the wallet reported
        int64_t owed = 0;     // asked for by payouts, not yet credited
        double owedSince = -1;
        int64_t requested = 0;
        int64_t credited = 0;
    };
    Account coins{"coins"}, gems{"gems"};
    std::string fault;
    int rewardPopups = 0;

    void Requested(bool gem, const std::string& amount, double now);

private:
    void Reported(Account& account, int32_t total, bool earning);
    void WatchPopups(engine::Engine& engine, double now);

    // A payout asked for, or a reward popup shown; each popup pairs with one payout.
    struct Sighting {
        bool gem;
        int64_t amount;
        double at;
        bool matched = false;
    };
    std::vector<Sighting> m_payouts;
    std::vector<Sighting> m_shown;
    std::set<const game::RewardShowPopup*> m_livePopups;
    double m_now = 0;
    int m_frame = 0;
    engine::Connection m_coinConnection, m_gemsConnection, m_coinHook, m_gemsHook;
};

} // namespace runway::testing
