#pragma once
// The real main menu on the headless harness, with what the retention-feature tests share:
// node paths, a stand-in advertisement service and the wallet's totals.
#include "game/economy/CurrencyManagerScript.h"
#include "support/Harness.h"
#include "support/TestAds.h"

#include <functional>
#include <string>

namespace featuretest {

inline constexpr const char* Popups = "PopupCanvas/BgPanel/";
// After the main menu loads, the camera glides to the current level and opens its start
// popup over the menu's buttons; the player closes it first. About this long passes.
inline constexpr double MenuSettle = 2.1;

// Loads the main menu and closes the level-start popup that comes over it.
inline bool OpenMenu(runway::testing::Harness& h) {
    return h.Load("MainMenu") && h.DismissLevelStart();
}

// The real ad manager over the local ad network, installed into a running session. Its
// rewarded advertisement covers the screen with a count-down; Watch lets it run to its end
// and closes it (the reward comes then), CloseEarly closes it before (no reward).
struct AdService {
    runway::testing::Harness& h;
    runway::testing::TestAds ads;
    explicit AdService(runway::testing::Harness& harness) : h(harness), ads(runway::testing::InstallAds(harness.session)) {
        h.Advance(1); // initialized, and a rewarded advertisement loaded
    }
    bool Watch() { return runway::testing::WatchShownAdToTheEnd(h.session, ads); }
    bool CloseEarly() {
        h.Advance(1);
        return h.Tap(runway::testing::AdCloseButtonPath);
    }
    int Rewards() const { return runway::testing::CountLines(h.log, "AdManager: Rewarded ad received reward"); }
};

inline int Coins() {
    return game::CurrencyManagerScript::GetCoinSave();
}
inline int Gems() {
    return game::CurrencyManagerScript::GetGemsSave();
}

} // namespace featuretest
