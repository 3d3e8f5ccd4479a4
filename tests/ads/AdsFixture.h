#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/ADManager.h"
#include "game/ads/FullScreenADShowScript.h"
#include "game/ads/InterstitialAD.h"
#include "game/ads/OpenAppAD.h"
#include "game/ads/RewardedVideoAD.h"
#include "support/Harness.h"
#include "support/TestAds.h"

namespace adtest {

// The real game session with an ad manager over the local ad network; the log is read
// from the moment the manager is built.
struct AdsFixture : ::testing::Test {
    runway::testing::Harness h;
    runway::testing::TestAds ads;

    void Install(services::ads::LocalAdSettings network = {}, game::AdSettings settings = {}) {
        ads = runway::testing::InstallAds(h.session, network, settings);
    }
    game::ADManager& Manager() { return *ads.manager; }
    services::ads::LocalAdNetwork& Network() { return *ads.network; }
    // Changes the network's behaviour from the next load on.
    void Reconfigure(void (*change)(services::ads::LocalAdSettings&)) {
        services::ads::LocalAdSettings s = Network().Settings();
        change(s);
        Network().Configure(s);
    }

    int Count(const std::string& line) const { return runway::testing::CountLines(h.log, line); }
    // The log lines that start with `prefix`, in order.
    std::vector<std::string> Lines(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : h.log.Entries())
            if (e.text.rfind(prefix, 0) == 0) out.push_back(e.text);
        return out;
    }
    bool ErrorLogged(const std::string& line) const {
        for (const auto& e : h.log.Entries())
            if (e.text == line && e.level == engine::LogLevel::Error) return true;
        return false;
    }
    double Now() { return h.Engine().GetTime().unscaledTime; }
    // Steps frames until `done` holds, for at most `seconds`; false when it never did.
    template <class F>
    bool StepUntil(F done, double seconds) {
        const double until = Now() + seconds;
        while (!done()) {
            if (Now() > until) return false;
            h.Step(1);
        }
        return true;
    }
    bool OverlayShown() { return h.Find("DontDestroyOnLoad/ADManager/AdOverlay") != nullptr; }
};

} // namespace adtest
