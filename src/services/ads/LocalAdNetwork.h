#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/Random.h"
#include "services/ads/AdMediation.h"
#include "services/ads/LocalAdSettings.h"

namespace engine {
class Node;
class Text;
class Image;
} // namespace engine

namespace services::ads {

// A local ad network: serves test advertisements drawn with the engine's interface, as
// canvases under its own node (put it on a node that persists across scene loads).
//  - Interstitial and app-open: a full-screen overlay marked "Test ad" whose close button
//    appears after `closeSeconds`.
//  - Rewarded and rewarded interstitial: a count-down of `rewardSeconds`; the reward event
//    is raised only when it has run out. The close button is there from the start, so an
//    ad closed early raises only the hidden event.
//  - Banner: a strip at its position; medium rectangle: a box.
// A shown overlay sits above every canvas of the game and takes all input. Fill, latency
// and failures follow the settings (seeded fill draws). Time is the engine's unscaled time,
// so ads run on while the game's time is paused; events go out from Update, in a later
// frame than the call that caused them.
class LocalAdNetwork : public engine::Component, public IAdMediation {
public:
    static constexpr int BannerCanvasOrder = 900;
    static constexpr int OverlayCanvasOrder = 1000;
    static constexpr int DebuggerCanvasOrder = 1100;

    explicit LocalAdNetwork(LocalAdSettings settings = {});

    const LocalAdSettings& Settings() const { return m_settings; }
    // New settings apply to the next load and show; a running show keeps its timing.
    void Configure(const LocalAdSettings& settings);

    void Initialize() override;
    bool IsInitialized() const override { return m_initialized; }
    engine::Signal<void(const ServiceConfiguration&)>& InitializedEvent() override { return m_initializedEvent; }
    void ShowMediationDebugger() override;

    void CreateBanner(const std::string& adUnitId, AdPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void CreateMRec(const std::string& adUnitId, AdPosition position) override;
    void ShowMRec(const std::string& adUnitId) override;
    void HideMRec(const std::string& adUnitId) override;

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;

    AdEvents& Events(AdFormat format) override { return m_events[size_t(format)]; }

    // The full-screen ad on screen, if any.
    bool IsShowing() const { return m_showing.active; }
    // Closes the shown full-screen ad as its close button does (also before the button shows).
    void CloseShownAd();
    // Taps the shown ad's picture: the clicked event.
    void ClickShownAd();

    // Names of the overlay's nodes under this component's node.
    static constexpr const char* OverlayName = "AdOverlay";
    static constexpr const char* DebuggerName = "MediationDebugger";

protected:
    void Update() override;
    void OnDestroy() override;

private:
    enum class UnitState { Idle, Loading, Ready, Showing };
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        std::string id;
        UnitState state = UnitState::Idle;
        // Banners and medium rectangles
        bool created = false, visible = false, loaded = false;
        AdPosition position = AdPosition::BottomCenter;
        engine::Color background = engine::Color::Black();
        engine::Node* view = nullptr;
        // The inset this view added to the screen's top or bottom while it shows.
        float reservedTop = 0, reservedBottom = 0;
    };
    struct Showing {
        bool active = false;
        AdFormat format = AdFormat::Interstitial;
        std::string id;
        double startedAt = 0;
        bool rewarded = false, rewardRaised = false;
        engine::Node* overlay = nullptr;
        engine::Text* countdown = nullptr;
        engine::Image* progress = nullptr;
        engine::Node* picture = nullptr;
        engine::Node* closeButton = nullptr;
    };
    struct Pending {
        double due;
        long postedFrame;
        std::function<void()> fire;
    };

    using Key = std::pair<int, std::string>;
    Unit& UnitFor(AdFormat format, const std::string& id);
    // Adds (shown) or gives back (hidden) the strip a banner on an edge keeps clear.
    void ReserveStrip(Unit& unit, bool shown);
    const Unit* FindUnit(AdFormat format, const std::string& id) const;
    double Now() const;
    // Runs `fire` from Update once `delay` seconds have passed, never in this frame.
    void Post(double delay, std::function<void()> fire);
    AdInfo InfoFor(const Unit& unit) const;
    // Draws the outcome of one load: the error, or nothing for a fill.
    std::optional<AdErrorCode> DrawLoadOutcome();
    void SetViewShown(AdFormat format, const std::string& adUnitId, bool shown);
    void LoadView(Unit& unit);
    void UpdateViewVisibility(Unit& unit);
    void TickShowing();

    LocalAdSettings m_settings;
    engine::Random m_random;
    bool m_initialized = false, m_initializing = false;
    engine::Signal<void(const ServiceConfiguration&)> m_initializedEvent;
    AdEvents m_events[AdFormatCount];
    std::map<Key, Unit> m_units;
    std::vector<Pending> m_pending;
    Showing m_showing;
    std::vector<engine::Connection> m_overlayClicks;
    std::vector<engine::Connection> m_viewClicks;
    engine::Connection m_debuggerClose;
};

} // namespace services::ads
