#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

// The ad-mediation service as the game sees it. The desktop build plugs in the local ad
// network (LocalAdNetwork); a mobile build can plug in an adapter for a real mediation
// service behind the same operations. Contract every implementation keeps:
//  - events are raised on the engine's main thread, in a later frame than the call that
//    caused them, never from inside that call;
//  - a created banner or medium rectangle stays hidden until shown;
//  - a loaded full-screen unit is ready until it is shown once; showing it consumes it.
namespace services::ads {

enum class AdFormat { Banner, MRec, Interstitial, AppOpen, Rewarded, RewardedInterstitial };
inline constexpr int AdFormatCount = 6;
std::string_view FormatName(AdFormat format);

// The nine screen positions of banners and medium rectangles.
enum class AdPosition {
    TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight
};
std::string_view PositionName(AdPosition position);
std::optional<AdPosition> PositionFromName(std::string_view name);

// The service's error codes; the game prints them by name.
enum class AdErrorCode {
    Unspecified, NoFill, NetworkTimeout, NoNetwork, InvalidAdUnitId, AdNotReady, AlreadyShowing, DisplayFailed
};
std::string_view ErrorCodeName(AdErrorCode code);
std::optional<AdErrorCode> ErrorCodeFromName(std::string_view name);

struct AdErrorInfo {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
};

// What the service tells about the advertisement an event is about.
struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
    double revenue = 0;
};

// The event lists of one format; handlers are added with Connect and stay while their
// connection is kept.
struct AdEvents {
    engine::Signal<void(const AdInfo&)> loaded;
    engine::Signal<void(const std::string& adUnitId, const AdErrorInfo&)> loadFailed;
    engine::Signal<void(const AdInfo&, const AdErrorInfo&)> displayFailed;
    engine::Signal<void(const AdInfo&)> displayed;
    engine::Signal<void(const AdInfo&)> clicked;
    engine::Signal<void(const AdInfo&)> hidden;
    engine::Signal<void(const AdInfo&)> rewardReceived;
    engine::Signal<void(const AdInfo&)> revenuePaid;
};

// Handed to the initialized event.
struct ServiceConfiguration {
    std::string serviceName;
    bool testMode = true;
};

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    // Starts the service; the initialized event follows once.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual engine::Signal<void(const ServiceConfiguration&)>& InitializedEvent() = 0;
    virtual void ShowMediationDebugger() = 0;

    // Banners and medium rectangles (views that the service loads and refreshes itself).
    virtual void CreateBanner(const std::string& adUnitId, AdPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void CreateMRec(const std::string& adUnitId, AdPosition position) = 0;
    virtual void ShowMRec(const std::string& adUnitId) = 0;
    virtual void HideMRec(const std::string& adUnitId) = 0;

    // Interstitial, app-open, rewarded and rewarded-interstitial units.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

    virtual AdEvents& Events(AdFormat format) = 0;
};

} // namespace services::ads
