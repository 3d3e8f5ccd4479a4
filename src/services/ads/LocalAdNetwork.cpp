/*
 * Simulates an ad network: units keyed by format and id are loaded and shown, and results reach
 * listeners as events. Events are queued through Post, and Update runs them in a later frame once
 * their delay has passed. Full-screen units go from Idle through Loading and Ready to Showing,
 * with m_showing holding the single ad on screen and TickShowing driving its count-down. Banners
 * and medium rectangles load by themselves after creation and appear once created, loaded and
 * wanted. A banner on the top or bottom also adds to the engine's safe-area insets, which hiding
 * it or OnDestroy takes back.
 */
#include "services/ads/LocalAdNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/AdViews.h"

namespace services::ads {

namespace {
constexpr const char* NetworkName = "Local";
// The picture breathes while a test ad is on screen.
constexpr float PulsePeriod = 1.6f, PulseDepth = 0.04f;
// A test impression is worth a made-up, fixed amount.
constexpr double TestRevenue = 0.001;

bool IsFullScreen(AdFormat format) { return format != AdFormat::Banner && format != AdFormat::MRec; }
bool IsRewarded(AdFormat format) { return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial; }

std::string StateName(bool ready, bool loading, bool showing) {
    if (showing) return "showing";
    if (ready) return "ready";
    return loading ? "loading" : "idle";
}
} // namespace

// Members initialise in declaration order, m_settings before m_random, so the seed is read from
// the member; the parameter has been moved from by then.
LocalAdNetwork::LocalAdNetwork(LocalAdSettings settings) : m_settings(std::move(settings)), m_random(m_settings.seed) {}

void LocalAdNetwork::Configure(const LocalAdSettings& settings) {
    // Compared before the settings are replaced. An unchanged seed keeps the running sequence of
    // draws, so changing the fill rate midway does not restart it.
    if (settings.seed != m_settings.seed) m_random.Seed(settings.seed);
    m_settings = settings;
}

double LocalAdNetwork::Now() const { return GetEngine().GetTime().unscaledTime; }

// Stamps the event with the current frame so that Update holds it back until the next one at
// least, even with delay 0; a negative delay counts as 0.
void LocalAdNetwork::Post(double delay, std::function<void()> fire) {
    m_pending.push_back({Now() + std::max(0.0, delay), GetEngine().GetTime().frameCount, std::move(fire)});
}

// Creates the unit on first use, so a colour or a wish to show may arrive before CreateBanner and
// is kept. The format is part of the key: one id used for a banner and an MRec names two units.
LocalAdNetwork::Unit& LocalAdNetwork::UnitFor(AdFormat format, const std::string& id) {
    Unit& unit = m_units[{int(format), id}];
    unit.format = format;
    unit.id = id;
    return unit;
}

const LocalAdNetwork::Unit* LocalAdNetwork::FindUnit(AdFormat format, const std::string& id) const {
    auto it = m_units.find({int(format), id});
    return it == m_units.end() ? nullptr : &it->second;
}

AdInfo LocalAdNetwork::InfoFor(const Unit& unit) const {
    return AdInfo{unit.id, unit.format, NetworkName, TestRevenue};
}

std::optional<AdErrorCode> LocalAdNetwork::DrawLoadOutcome() {
    if (m_settings.loadError) return m_settings.loadError;
    // Drawn even at full fill, so the sequence of draws does not depend on the rate.
    const float draw = m_random.Value();
    // At rate 0.7 a draw of 0.35 fills and one of 0.8 gives NoFill; a rate of 1 or more fills
    // whatever is drawn.
    if (m_settings.fillRate >= 1 || draw < m_settings.fillRate) return std::nullopt;
    return AdErrorCode::NoFill;
}

void LocalAdNetwork::Initialize() {
    if (m_initialized || m_initializing) return;
    m_initializing = true;
    Post(0, [this] {
        m_initializing = false;
        m_initialized = true;
        m_initializedEvent(ServiceConfiguration{"Local ad network", true});
    });
}

void LocalAdNetwork::ShowMediationDebugger() {
    if (GetNode()->Find(DebuggerName)) return;
    std::vector<std::string> lines;
    lines.push_back(std::string("Service: ") + (m_initialized ? "initialized" : "not initialized"));
    lines.push_back("Fill rate " + std::to_string(int(std::lround(m_settings.fillRate * 100))) + "%, load " +
                    std::to_string(m_settings.loadSeconds).substr(0, 4) + " s");
    // Listed by format and then by id, the order of the map's keys. For a banner or an MRec,
    // "shown" means wanted on screen, even if it has not loaded yet.
    for (const auto& [key, unit] : m_units)
        lines.push_back(std::string(FormatName(unit.format)) + " " + unit.id + ": " +
                        (IsFullScreen(unit.format) ? StateName(unit.state == UnitState::Ready,
                                                               unit.state == UnitState::Loading,
                                                               unit.state == UnitState::Showing)
                                                   : std::string(unit.visible ? "shown" : "hidden")));
    engine::Button* close = views::BuildDebugger(node(), DebuggerName, lines, DebuggerCanvasOrder);
    engine::Ref<engine::Node> root(GetNode()->Find(DebuggerName));
    // Holds a Ref and not a raw pointer, so a tap after the node has gone finds null and does
    // nothing.
    m_debuggerClose = close->AddListener([root] {
        if (engine::Node* n = root.Get()) n->Destroy();
    });
}

// --- banners and medium rectangles ---

void LocalAdNetwork::CreateBanner(const std::string& adUnitId, AdPosition position) {
    Unit& unit = UnitFor(AdFormat::Banner, adUnitId);
    if (unit.created) return;
    unit.created = true;
    unit.position = position;
    LoadView(unit);
}

void LocalAdNetwork::CreateMRec(const std::string& adUnitId, AdPosition position) {
    Unit& unit = UnitFor(AdFormat::MRec, adUnitId);
    if (unit.created) return;
    unit.created = true;
    unit.position = position;
    LoadView(unit);
}

void LocalAdNetwork::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
    Unit& unit = UnitFor(AdFormat::Banner, adUnitId);
    // Stored even with no view yet, since BuildBoxAd takes the colour from the unit later. The
    // name looked up below must match the one that builder uses.
    unit.background = color;
    if (unit.view)
        if (auto* bg = unit.view->Find("Background")) bg->GetComponent<engine::Image>()->color = color;
}

void LocalAdNetwork::SetViewShown(AdFormat format, const std::string& adUnitId, bool shown) {
    Unit& unit = UnitFor(format, adUnitId);
    // Records only the wish. Showing before the load has finished takes effect when LoadView's
    // callback calls UpdateViewVisibility, and hiding neither drops the view nor stops a load.
    unit.visible = shown;
    UpdateViewVisibility(unit);
}
void LocalAdNetwork::ShowBanner(const std::string& adUnitId) { SetViewShown(AdFormat::Banner, adUnitId, true); }
void LocalAdNetwork::HideBanner(const std::string& adUnitId) { SetViewShown(AdFormat::Banner, adUnitId, false); }
void LocalAdNetwork::ShowMRec(const std::string& adUnitId) { SetViewShown(AdFormat::MRec, adUnitId, true); }
void LocalAdNetwork::HideMRec(const std::string& adUnitId) { SetViewShown(AdFormat::MRec, adUnitId, false); }

// A view loads by itself once created and, after a failure, tries again a while later.
void LocalAdNetwork::LoadView(Unit& unit) {
    const AdFormat format = unit.format;
    const std::string id = unit.id;
    // The outcome is settled at request time, so the draws follow the order of the calls and not
    // the order in which the delays run out.
    const auto outcome = unit.id.empty() ? std::optional(AdErrorCode::InvalidAdUnitId) : DrawLoadOutcome();
    Post(m_settings.loadSeconds, [this, format, id, outcome] {
        Unit& u = UnitFor(format, id);
        if (outcome) {
            m_events[size_t(format)].loadFailed(id, AdErrorInfo{*outcome, "test ad not filled"});
            // A retry goes through LoadView, so it settles a new outcome and waits loadSeconds
            // again; after a fill nothing more is queued.
            Post(m_settings.bannerRefreshSeconds, [this, format, id] { LoadView(UnitFor(format, id)); });
            return;
        }
        u.loaded = true;
        UpdateViewVisibility(u);
        m_events[size_t(format)].loaded(InfoFor(u));
    });
}

// Builds the view the first time the unit is created, loaded and wanted together; later hides and
// shows only switch that node on and off. Revenue is therefore posted once, with the first
// showing, and not on each return.
void LocalAdNetwork::UpdateViewVisibility(Unit& unit) {
    const bool shown = unit.created && unit.loaded && unit.visible;
    if (shown && !unit.view) {
        const std::string name = unit.format == AdFormat::Banner ? "AdBanner" : "AdMRec";
        views::BoxView view = views::BuildBoxAd(node(), name, unit.format, unit.position, unit.background,
                                                BannerCanvasOrder);
        unit.view = view.root;
        const AdFormat format = unit.format;
        const std::string id = unit.id;
        m_viewClicks.push_back(view.creative->AddListener([this, format, id] {
            Post(0, [this, format, id] { m_events[size_t(format)].clicked(InfoFor(UnitFor(format, id))); });
        }));
        Post(0, [this, format, id] { m_events[size_t(format)].revenuePaid(InfoFor(UnitFor(format, id))); });
    }
    if (unit.view) unit.view->SetActive(shown);
    ReserveStrip(unit, shown && unit.view);
}

void LocalAdNetwork::ReserveStrip(Unit& unit, bool shown) {
    const float height = shown ? views::ReservedHeight(unit.format, unit.position) : 0;
    // The rect's y is its lower edge: 810 for a top banner, -960 for a bottom one. A centred box
    // counts as bottom, which changes nothing as its height is 0.
    const bool top = views::BoxRect(unit.format, unit.position).y > 0;
    const float wantTop = top ? height : 0, wantBottom = top ? 0 : height;
    // Showing a bottom banner takes reservedBottom from 0 to 150 and adds 150 to the inset; a
    // repeated call stops here, and hiding subtracts the 150 again.
    if (wantTop == unit.reservedTop && wantBottom == unit.reservedBottom) return;
    // Only the difference is applied, so an inset set meanwhile (a notch, a rotation) stays.
    engine::ScreenMetrics screen = GetEngine().Screen();
    screen.safeTop += wantTop - unit.reservedTop;
    screen.safeBottom += wantBottom - unit.reservedBottom;
    unit.reservedTop = wantTop;
    unit.reservedBottom = wantBottom;
    GetEngine().SetScreen(screen);
}

void LocalAdNetwork::OnDestroy() {
    // The insets belong to the engine and outlast this component, so what the banners added must
    // come off here or the layout would stay pushed in.
    for (auto& [key, unit] : m_units) ReserveStrip(unit, false);
}

// --- full-screen formats ---

void LocalAdNetwork::Load(AdFormat format, const std::string& adUnitId) {
    if (!IsFullScreen(format)) return;
    Unit& unit = UnitFor(format, adUnitId);
    if (unit.state == UnitState::Loading || unit.state == UnitState::Showing) return;
    if (unit.state == UnitState::Ready) {
        // Already filled: the answer is the same loaded event, a frame later.
        Post(0, [this, format, adUnitId] { m_events[size_t(format)].loaded(InfoFor(UnitFor(format, adUnitId))); });
        return;
    }
    unit.state = UnitState::Loading;
    const auto outcome = adUnitId.empty() ? std::optional(AdErrorCode::InvalidAdUnitId) : DrawLoadOutcome();
    Post(m_settings.loadSeconds, [this, format, adUnitId, outcome] {
        Unit& u = UnitFor(format, adUnitId);
        if (u.state != UnitState::Loading) return;
        if (outcome) {
            // The state changes before the event so that a handler can call Load again at once.
            // Unlike a banner, a full-screen unit is not retried by itself.
            u.state = UnitState::Idle;
            m_events[size_t(format)].loadFailed(adUnitId, AdErrorInfo{*outcome, "test ad not filled"});
            return;
        }
        u.state = UnitState::Ready;
        m_events[size_t(format)].loaded(InfoFor(u));
    });
}

bool LocalAdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
    const Unit* unit = FindUnit(format, adUnitId);
    return unit && unit->state == UnitState::Ready;
}

void LocalAdNetwork::Show(AdFormat format, const std::string& adUnitId) {
    if (!IsFullScreen(format)) return;
    Unit& unit = UnitFor(format, adUnitId);
    // Captures by reference because it runs only within this call; the posted callback inside
    // copies its values, as it outlives the call.
    auto failDisplay = [&](AdErrorCode code, const char* message) {
        const AdInfo info = InfoFor(unit);
        Post(0, [this, format, info, code, message] {
            m_events[size_t(format)].displayFailed(info, AdErrorInfo{code, message});
        });
    };
    // The first two refusals leave the unit's state alone, so an ad turned away because another is
    // on screen stays Ready for a later Show.
    if (unit.state != UnitState::Ready) return failDisplay(AdErrorCode::AdNotReady, "no test ad loaded");
    if (m_showing.active) return failDisplay(AdErrorCode::AlreadyShowing, "another test ad is on screen");
    if (m_settings.displayFailure) {
        unit.state = UnitState::Idle; // the filled ad is spent
        return failDisplay(AdErrorCode::DisplayFailed, "test ad failed to display");
    }

    unit.state = UnitState::Showing;
    views::FullScreenView view =
        views::BuildFullScreenAd(node(), OverlayName, format, OverlayCanvasOrder, m_settings.pictureSprite);
    // A fresh Showing also clears rewardRaised, without which a second rewarded ad would grant
    // nothing.
    m_showing = Showing{};
    m_showing.active = true;
    m_showing.format = format;
    m_showing.id = adUnitId;
    m_showing.startedAt = Now();
    m_showing.rewarded = IsRewarded(format);
    m_showing.overlay = view.root;
    m_showing.countdown = view.countdown;
    m_showing.progress = view.progress;
    m_showing.picture = view.picture;
    m_showing.closeButton = view.closeButton->GetNode();
    m_overlayClicks.clear();
    m_overlayClicks.push_back(view.closeButton->AddListener([this] { CloseShownAd(); }));
    m_overlayClicks.push_back(view.pictureButton->AddListener([this] { ClickShownAd(); }));
    // A rewarded ad may be closed at any time (and then grants nothing).
    if (m_showing.rewarded) m_showing.closeButton->SetActive(true);
    TickShowing();

    const AdInfo info = InfoFor(unit);
    Post(0, [this, format, info] {
        m_events[size_t(format)].displayed(info);
        m_events[size_t(format)].revenuePaid(info);
    });
}

void LocalAdNetwork::ClickShownAd() {
    if (!m_showing.active) return;
    const AdFormat format = m_showing.format;
    const AdInfo info = InfoFor(UnitFor(format, m_showing.id));
    Post(0, [this, format, info] { m_events[size_t(format)].clicked(info); });
}

void LocalAdNetwork::CloseShownAd() {
    if (!m_showing.active) return;
    const AdFormat format = m_showing.format;
    Unit& unit = UnitFor(format, m_showing.id);
    unit.state = UnitState::Idle;
    // Copied before m_showing is reset, since the event goes out later. With active false, a
    // second close or a tap returns early, and the Idle unit needs a new Load before it can show
    // again.
    const AdInfo info = InfoFor(unit);
    m_overlayClicks.clear();
    if (m_showing.overlay) m_showing.overlay->Destroy();
    m_showing = Showing{};
    Post(0, [this, format, info] { m_events[size_t(format)].hidden(info); });
}

void LocalAdNetwork::TickShowing() {
    if (!m_showing.active) return;
    const float elapsed = float(Now() - m_showing.startedAt);
    // Swings between 0.96 and 1.04, with the peak 0.4 s into each 1.6 s period and the low at 1.2
    // s.
    const float scale = 1 + PulseDepth * std::sin(elapsed * 6.2831853f / PulsePeriod);
    m_showing.picture->SetLocalScale({scale, scale, 1});
    if (m_showing.rewarded) {
        const float length = m_settings.rewardSeconds;
        // With 5 s to run and 2.2 s gone, 2.8 s are left: the text rounds up to 3 and the bar
        // stands at 0.44. A length of 0 earns the reward on the first tick and fills the bar
        // without dividing.
        const float left = std::max(0.f, length - elapsed);
        m_showing.progress->fillAmount = length > 0 ? std::min(1.f, elapsed / length) : 1.f;
        if (left > 0) {
            m_showing.countdown->text = "Reward in " + std::to_string(int(std::ceil(left)));
        } else {
            m_showing.countdown->text = "Reward earned!";
            // This branch runs again each frame until the ad is closed; the flag limits the reward
            // to one event.
            if (!m_showing.rewardRaised) {
                m_showing.rewardRaised = true;
                const AdFormat format = m_showing.format;
                const AdInfo info = InfoFor(UnitFor(format, m_showing.id));
                Post(0, [this, format, info] { m_events[size_t(format)].rewardReceived(info); });
            }
        }
        return;
    }
    // Rounding up keeps the text from reading 0: with 0.2 s left it still says "Close in 1". When
    // nothing is left, the text empties and the button appears in the same tick.
    const float left = std::max(0.f, m_settings.closeSeconds - elapsed);
    m_showing.countdown->text = left > 0 ? "Close in " + std::to_string(int(std::ceil(left))) : "";
    m_showing.closeButton->SetActive(left <= 0);
}

void LocalAdNetwork::Update() {
    TickShowing();
    const double now = Now();
    const long frame = GetEngine().GetTime().frameCount;
    // Take the due events out first: a handler may post more (a reload), which wait for
    // a later frame.
    std::vector<std::function<void()>> due;
    auto keep = m_pending.begin();
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
        // Both conditions must hold: an event posted in frame 100 goes out in 101 at the earliest.
        // The small margin absorbs rounding in the sum of time and delay.
        if (it->postedFrame < frame && it->due <= now + 1e-9)
            due.push_back(std::move(it->fire));
        else
            *keep++ = std::move(*it);
    }
    m_pending.erase(keep, m_pending.end());
    // Due events run in the order they were posted, not by due time, so a reward goes out ahead of
    // the hidden event of a close that follows it.
    for (auto& fire : due) fire();
}

} // namespace services::ads
