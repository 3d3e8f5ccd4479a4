#pragma once
// The real main menu on the headless harness, with what the retention-feature tests share:
// node paths, a stand-in advertisement service and the wallet's totals.
#include "engine/core/Signal.h"
#include "game/economy/CurrencyManagerScript.h"
#include "game/features/FeaturePendingSlots.h"
#include "support/Harness.h"

#include <functional>
#include <string>

namespace featuretest {

inline constexpr const char* Popups = "PopupCanvas/BgPanel/";

// An advertisement service that the tests switch on: every rewarded advertisement is
// watched to the end (its reward arrives at once) or, with `watched` false, closed early.
struct AdService {
    bool watched = true;
    int shown = 0;
    engine::Connection answer = game::feature_slots::ShowRewardedAd.Connect([this](std::function<void()> reward) {
        ++shown;
        if (watched && reward) reward();
    });
};

inline int Coins() {
    return game::CurrencyManagerScript::GetCoinSave();
}
inline int Gems() {
    return game::CurrencyManagerScript::GetGemsSave();
}

} // namespace featuretest
