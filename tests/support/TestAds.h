#pragma once
#include <string>

#include "app/lib/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/services/Log.h"
#include "game/ads/ADManager.h"
#include "game/ads/ADManagerBuilder.h"
#include "game/ads/FullScreenADShowScript.h"
#include "game/persistence/GameDataSave.h"
#include "game/tutorials/GamePlayTutorialScript.h"
#include "services/ads/LocalAdNetwork.h"

namespace runway::testing {

// A real ad manager with the local ad network, under the persistent root as the splash
// scene leaves it, with the debug log kept on so its lines can be read.
struct TestAds {
    game::ADManager* manager = nullptr;
    services::ads::LocalAdNetwork* network = nullptr;
};

inline TestAds InstallAds(GameSession& session, services::ads::LocalAdSettings network = {},
                          game::AdSettings settings = {}) {
    engine::Engine& engine = session.Engine();
    TestAds ads;
    ads.manager = game::BuildADManager(engine.PersistentRoot(), network, settings, /*keepLogOn=*/true);
    ads.network = ads.manager->GetComponent<services::ads::LocalAdNetwork>();
    return ads;
}

inline const std::string AdCloseButtonPath = "DontDestroyOnLoad/ADManager/AdOverlay/CloseButton";

// Lets the test rewarded ad on screen run out its count-down, then closes it through its
// close button. False when there is no ad to close.
inline bool WatchShownAdToTheEnd(GameSession& session, const TestAds& ads) {
    session.Advance(ads.network->Settings().rewardSeconds + 0.1);
    return session.Tap(AdCloseButtonPath);
}

// The first gameplay tutorial recorded as done: full-screen ads may come from then on.
inline void FinishGameplayTutorial() {
    game::GameDataSave().SetGameDataSaveBool(game::GamePlayTutorialScript::LastTutorialSaveString, true);
}

// A network that fills nothing and no cool-down: every full-screen offer that reaches the
// ad manager then writes exactly one of the two not-ready lines, and nothing covers the screen.
inline TestAds InstallEmptyAds(GameSession& session) {
    services::ads::LocalAdSettings network;
    network.fillRate = 0;
    game::AdSettings settings;
    settings.AdShowTime = 0;
    FinishGameplayTutorial();
    return InstallAds(session, network, settings);
}

inline int CountLines(const engine::CapturingLogSink& log, const std::string& text) {
    int n = 0;
    for (const auto& entry : log.Entries()) n += entry.text == text ? 1 : 0;
    return n;
}

// The full-screen offers that reached an empty network (see InstallEmptyAds).
inline int FullScreenOffers(const engine::CapturingLogSink& log) {
    return CountLines(log, "AdManager: Ad Not Ready...") + CountLines(log, "AdManager: App Open Ad not ready...");
}

} // namespace runway::testing
