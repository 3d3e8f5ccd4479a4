#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "services/ads/AdMediation.h"

namespace game {

// The banner and the medium rectangle: views the service loads and refreshes itself, so
// a failed load is only logged. Both are created hidden; a show asked for before the
// service has started waits for the view to be created.
class BoxAD : public engine::Component {
public:
    services::ads::IAdMediation* service = nullptr;
    bool Created() const { return m_created; }

protected:
    struct Lines {
        const char* loaded;
        const char* loadFailed; // followed by the code
        const char* clicked;
        const char* revenuePaid;
    };
    void Connect(services::ads::AdFormat format, Lines lines);
    void MarkCreated();
    // Shows or hides now when created, else once created.
    void SetShown(bool show);
    virtual void ApplyShown(bool show) = 0;

private:
    std::vector<engine::Connection> m_handlers;
    bool m_created = false, m_wantShown = false;
};

class BannerAD : public BoxAD {
public:
    services::ads::AdPosition bannerPosition = services::ads::AdPosition::Centered;
    std::string BannerAdUnitId = "3f8a61c2d94b07e5";

    void InitializeBannerAds();
    void ShowBanner(bool show) { SetShown(show); }

protected:
    void ApplyShown(bool show) override;
};

class MRECAD : public BoxAD {
public:
    services::ads::AdPosition mRECPosition = services::ads::AdPosition::Centered;
    std::string MRecAdUnitId = "90d6c3e8b15f4a27";

    void InitializeMRecAds();
    void ShowMRec(bool show) { SetShown(show); }

protected:
    void ApplyShown(bool show) override;
};

// A placeholder for native ads: nothing in the game uses one.
class NativeAD : public engine::Component {};

} // namespace game
