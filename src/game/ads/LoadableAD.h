#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "services/ads/AdMediation.h"

namespace game {

// Seconds before the next load after `attempt` consecutive failures: 2, 4, 8, 16, 32,
// then 64 for every further attempt.
int RetryDelaySeconds(int attempt);

// The log lines of one full-screen format; a null line is an event the format does not
// listen to.
struct AdFormatLines {
    const char* loading = nullptr;
    const char* loaded = nullptr;
    const char* loadFailed = nullptr;    // followed by the code and the retry suffix
    const char* displayFailed = nullptr; // followed by the code
    const char* displayed = nullptr;
    const char* clicked = nullptr;
    const char* dismissed = nullptr;
    const char* rewardReceived = nullptr;
    const char* revenuePaid = nullptr;
};

// What the interstitial, app-open, rewarded and rewarded-interstitial components share:
// the handlers on the service's event lists, the first load, the reload after every
// display and the retry with back-off after a failed load. The retry is the format's load
// operation run by name on this component after the delay.
class LoadableAD : public engine::Component {
public:
    // The ad-mediation service (set with the component).
    services::ads::IAdMediation* service = nullptr;

protected:
    LoadableAD(services::ads::AdFormat format, AdFormatLines lines, std::string loadName)
        : m_format(format), m_lines(lines), m_loadName(std::move(loadName)) {}

    // Adds the handlers, then loads the first advertisement.
    void SetUp();
    // Writes the loading line and asks the service for an advertisement.
    void LoadAd();
    bool UnitReady() const;
    void ShowUnit();
    void Info(const std::string& text);
    void Error(const std::string& text);

    virtual const std::string& UnitId() const = 0;
    virtual int& RetryAttempt() = 0;
    // Extra work of a format on its events.
    virtual void OnLoading() {}
    virtual void OnLoaded() {}
    virtual void OnLoadFailed(const std::string& /*codeAndRetry*/) {}
    virtual void OnRewardReceived() {}

private:
    engine::Routine RetryLoad(int seconds);

    services::ads::AdFormat m_format;
    AdFormatLines m_lines;
    std::string m_loadName;
    std::vector<engine::Connection> m_handlers;
};

} // namespace game
