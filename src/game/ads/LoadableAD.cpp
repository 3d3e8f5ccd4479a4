/*
 * Keeps one full-screen ad loaded for each format that derives from it. SetUp connects the
 * service's events and starts the first load; after that the events drive the cycle, with a closed
 * or undisplayable ad loading the next one and a failed load waiting in RetryLoad first. The
 * derived class supplies the unit identifier, the failure counter and the hooks.
 */
#include "game/ads/LoadableAD.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace game {

using services::ads::AdErrorInfo;
using services::ads::AdInfo;

// The clamp keeps the shift between 0 and 6: attempt 3 gives 1 << 3 = 8, attempt 9 gives 64, and 0
// or less gives 1.
int RetryDelaySeconds(int attempt) { return 1 << std::clamp(attempt, 0, 6); }

void LoadableAD::Info(const std::string& text) { GetEngine().GetLog().Info(text); }
void LoadableAD::Error(const std::string& text) { GetEngine().GetLog().Error(text); }

// Needs the service to be set beforehand; otherwise nothing is connected or loaded. The format
// must provide the loading, loadFailed, displayFailed and dismissed lines, because they are used
// without a null check.
void LoadableAD::SetUp() {
    if (!service) return;
    services::ads::AdEvents& events = service->Events(m_format);
    m_handlers.clear();
    m_handlers.push_back(events.loaded.Connect([this](const AdInfo&) {
        if (m_lines.loaded) Info(m_lines.loaded);
        OnLoaded();
        // A success ends the run of failures, so the next failed load waits 2 seconds again.
        RetryAttempt() = 0;
    }));
    m_handlers.push_back(events.loadFailed.Connect([this](const std::string&, const AdErrorInfo& error) {
        int& attempt = RetryAttempt();
        // Counted before the delay is worked out, so the first failure is attempt 1 and waits 2
        // seconds.
        ++attempt;
        const int delay = RetryDelaySeconds(attempt);
        const std::string codeAndRetry = std::string(services::ads::ErrorCodeName(error.code)) +
                                         "\nRetrying in " + std::to_string(delay) + "s...";
        Info(m_lines.loadFailed + codeAndRetry);
        OnLoadFailed(codeAndRetry);
        StartRoutine(m_loadName, RetryLoad(delay));
    }));
    m_handlers.push_back(events.displayFailed.Connect([this](const AdInfo&, const AdErrorInfo& error) {
        Info(m_lines.displayFailed + std::string(services::ads::ErrorCodeName(error.code)));
        LoadAd();
    }));
    m_handlers.push_back(events.hidden.Connect([this](const AdInfo&) {
        Info(m_lines.dismissed);
        // The shown ad is used up, so the next one is requested as soon as this one closes.
        LoadAd();
    }));
    if (m_lines.displayed)
        m_handlers.push_back(events.displayed.Connect([this](const AdInfo&) { Info(m_lines.displayed); }));
    if (m_lines.clicked)
        m_handlers.push_back(events.clicked.Connect([this](const AdInfo&) { Info(m_lines.clicked); }));
    if (m_lines.rewardReceived)
        m_handlers.push_back(events.rewardReceived.Connect([this](const AdInfo&) {
            Info(m_lines.rewardReceived);
            OnRewardReceived();
        }));
    if (m_lines.revenuePaid)
        m_handlers.push_back(events.revenuePaid.Connect([this](const AdInfo&) { Info(m_lines.revenuePaid); }));
    LoadAd();
}

// The loading line and hook run even without a service; only the request itself is skipped.
void LoadableAD::LoadAd() {
    Info(m_lines.loading);
    OnLoading();
    if (service) service->Load(m_format, UnitId());
}

bool LoadableAD::UnitReady() const { return service && service->IsReady(m_format, UnitId()); }

void LoadableAD::ShowUnit() {
    if (service) service->Show(m_format, UnitId());
}

engine::Routine LoadableAD::RetryLoad(int seconds) {
    co_await engine::Wait{float(seconds)};
    LoadAd();
}

} // namespace game
