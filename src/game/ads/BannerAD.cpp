/*
 * Creates the banner and the medium rectangle through the ad service, logs their events and shows
 * or hides them. InitializeBannerAds and InitializeMRecAds connect the handlers, create the view
 * and call MarkCreated last, which applies a show asked for earlier. The shared base keeps that
 * wish and the created flag, and the two classes supply the service calls in ApplyShown.
 */
#include "game/ads/BannerAD.h"

#include "engine/core/Engine.h"

namespace game {

using services::ads::AdErrorInfo;
using services::ads::AdFormat;
using services::ads::AdInfo;

void BoxAD::Connect(AdFormat format, Lines lines) {
    if (!service) return;
    services::ads::AdEvents& events = service->Events(format);
    engine::Log& log = GetEngine().GetLog();
    m_handlers.clear();
    // The handlers copy the line pointers but refer to the engine's log, so the texts and the log
    // must outlive the connections.
    m_handlers.push_back(events.loaded.Connect([&log, lines](const AdInfo&) { log.Info(lines.loaded); }));
    m_handlers.push_back(events.loadFailed.Connect([&log, lines](const std::string&, const AdErrorInfo& error) {
        log.Info(lines.loadFailed + std::string(services::ads::ErrorCodeName(error.code)));
    }));
    m_handlers.push_back(events.clicked.Connect([&log, lines](const AdInfo&) { log.Info(lines.clicked); }));
    m_handlers.push_back(events.revenuePaid.Connect([&log, lines](const AdInfo&) { log.Info(lines.revenuePaid); }));
}

void BoxAD::MarkCreated() {
    m_created = true;
    // Only a pending show needs a call here, since the view starts hidden.
    if (m_wantShown) ApplyShown(true);
}

void BoxAD::SetShown(bool show) {
    // The wish is stored even before creation, so of several early calls the last one counts.
    m_wantShown = show;
    if (m_created) ApplyShown(show);
}

void BannerAD::InitializeBannerAds() {
    Connect(AdFormat::Banner, {"AdManager: Banner ad loaded", "AdManager: Banner ad failed to load with error code: ",
                               "AdManager: Banner ad clicked", "AdManager: Banner ad revenue paid"});
    // Returning here leaves the created flag false, so ShowBanner goes on recording the wish
    // without reaching ApplyShown.
    if (!service) return;
    service->CreateBanner(BannerAdUnitId, bannerPosition);
    service->SetBannerBackgroundColor(BannerAdUnitId, engine::Color{0, 0, 0, 1});
    MarkCreated();
}

void BannerAD::ApplyShown(bool show) {
    if (!service) return;
    if (show)
        service->ShowBanner(BannerAdUnitId);
    else
        service->HideBanner(BannerAdUnitId);
}

void MRECAD::InitializeMRecAds() {
    Connect(AdFormat::MRec, {"AdManager: MRec ad loaded", "AdManager: MRec ad failed to load with error code: ",
                             "AdManager: MRec ad clicked", "AdManager: MRec ad revenue paid"});
    if (!service) return;
    service->CreateMRec(MRecAdUnitId, mRECPosition);
    MarkCreated();
}

void MRECAD::ApplyShown(bool show) {
    if (!service) return;
    if (show)
        service->ShowMRec(MRecAdUnitId);
    else
        service->HideMRec(MRecAdUnitId);
}

} // namespace game
