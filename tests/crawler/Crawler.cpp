#include "crawler/Crawler.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <sstream>

#include "app/lib/TapReach.h"
#include "crawler/WalletLedger.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRaycast.h"
#include "game/economy/CurrencyManagerScript.h"
#include "game/ui/Popup.h"
#include "game/progression/LevelManagerScript.h"

namespace runway::testing {

namespace {

constexpr int Fps = 60;
// How long the game may show nothing to touch (a fade, a timed popup) before it counts
// as stuck.
constexpr double SoftLockSeconds = 10.0;
// How long random play may stay among popups and advertisements without once being able
// to touch the screen beneath them: longer means a popup with no way out.
constexpr double WayOutSeconds = 5 * 60;
// Longer than any popup's closing animation.
constexpr double DuplicatePopupSeconds = 1.0;

bool IsWithin(const engine::Node* ancestor, const engine::Node* node) {
    for (; node; node = node->Parent())
        if (node == ancestor) return true;
    return false;
}

std::string PathOf(Harness& harness, const engine::Node& node) {
    std::vector<const engine::Node*> chain;
    for (const engine::Node* n = &node; n->Parent(); n = n->Parent()) chain.push_back(n);
    if (chain.empty()) return "";
    const engine::Node* root = chain.back()->Parent();
    std::string path = root == &harness.Engine().PersistentRoot() ? "DontDestroyOnLoad" : "";
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += (path.empty() ? "" : "/") + (*it)->Name();
    return path;
}

bool Reachable(engine::Engine& engine, engine::Node& node) {
    const engine::Vec2 point = tap_reach::CentreOf(node);
    if (!tap_reach::WhyUnreachable(engine, node, point).empty()) return false;
    const auto top = engine::UiRaycast::Topmost(engine, point);
    return top && top->node && (IsWithin(&node, top->node) || IsWithin(top->node, &node));
}

// Active, interactable buttons, reachable or not.
std::vector<engine::Node*> InteractableButtons(Harness& harness) {
    std::vector<engine::Button*> buttons;
    auto& engine = harness.Engine();
    if (auto* scene = engine.Scenes().ActiveScene()) scene->Root().GetComponentsInChildren(buttons);
    engine.PersistentRoot().GetComponentsInChildren(buttons);
    std::vector<engine::Node*> out;
    for (auto* b : buttons) {
        engine::Node& node = b->node();
        // A tap goes by path, so a button whose path names a namesake first is left out.
        if (b->IsInteractable() && harness.Find(PathOf(harness, node)) == &node) out.push_back(&node);
    }
    return out;
}

// "" or the name of a popup open twice at once: two copies of one popup (two level-start
// popups, say) are never what the player asked for.
std::string DuplicatePopup(engine::Engine& engine) {
    std::vector<game::Popup*> popups;
    if (auto* scene = engine.Scenes().ActiveScene()) scene->Root().GetComponentsInChildren(popups);
    std::set<std::string> names;
    for (auto* popup : popups)
        if (popup->IsAlive() && !names.insert(popup->GetNode()->Name()).second) return popup->GetNode()->Name();
    return "";
}

} // namespace

std::ostream& operator<<(std::ostream& out, const PlayState& s) {
    out << "scene " << s.scene << ", level " << s.level << ", " << s.coins << " coins, " << s.gems
        << " gems, reachable:";
    for (const auto& path : s.reachable) out << "\n  " << path;
    return out;
}

PlayState Crawler::StateOf(Harness& harness) {
    PlayState state;
    state.coins = game::CurrencyManagerScript::GetCoinSave();
    state.gems = game::CurrencyManagerScript::GetGemsSave();
    state.level = game::LevelManagerScript::GetCurrentLevel();
    state.scene = harness.Engine().Scenes().ActiveSceneName();
    for (auto* node : InteractableButtons(harness))
        if (Reachable(harness.Engine(), *node)) state.reachable.push_back(PathOf(harness, *node));
    return state;
}

bool Crawler::IsExpectedError(const std::string& line) {
    // The test ad network fills only some requests; a player who taps "watch" before an
    // ad has loaded gets the not-ready answer.
    static const char* const expected[] = {
        "AdManager: Ad Not Ready...",
        "AdManager: App Open Ad not ready...",
        "AdManager: Rewarded Ad not ready...",
        "Rewarded Interstitial Ad not ready...",
    };
    return std::any_of(std::begin(expected), std::end(expected),
                       [&](const char* e) { return line.find(e) != std::string::npos; });
}

Crawler::Crawler(uint64_t seed) : m_seed(seed), m_harness(seed), m_rng(seed) {}

Crawler::~Crawler() = default;

void Crawler::Line(const std::string& line) {
    if (m_pendingFrames > 0) {
        m_lines.push_back("frames " + std::to_string(m_pendingFrames));
        m_pendingFrames = 0;
    }
    m_lines.push_back(line);
}

void Crawler::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        m_harness.Step(1);
        ++m_pendingFrames;
        m_now += 1.0 / Fps;
        // The splash turns the debug log off for a release run; the crawler reads it.
        m_harness.Engine().GetLog().enabled = true;
        m_ledger->Frame(m_harness.Engine(), m_now);
        NoteScene();
        WatchPopups();
    }
}

void Crawler::WatchPopups() {
    // A closing popup may still shrink away while its next copy grows in; two copies
    // for longer than any close takes are two open popups.
    const std::string twice = DuplicatePopup(m_harness.Engine());
    if (twice.empty() || twice != m_duplicate) {
        m_duplicate = twice;
        m_duplicateSince = m_now;
    } else if (m_now - m_duplicateSince > DuplicatePopupSeconds && m_popupFault.empty()) {
        m_popupFault = "two copies of " + twice + " are open at once";
    }
}

bool Crawler::ScreenReachable() {
    // The scene's own screen: anything but the popups and the persistent ad overlays.
    for (auto* node : InteractableButtons(m_harness)) {
        const std::string path = PathOf(m_harness, *node);
        if (path.rfind("PopupCanvas/", 0) == 0 || path.rfind("DontDestroyOnLoad/", 0) == 0) continue;
        if (Reachable(m_harness.Engine(), *node)) return true;
    }
    return false;
}

bool Crawler::AnyReachable() {
    // Last in the tree first: popups and overlays sit on top, so the search ends soonest.
    const auto buttons = InteractableButtons(m_harness);
    return std::any_of(buttons.rbegin(), buttons.rend(),
                       [this](engine::Node* node) { return Reachable(m_harness.Engine(), *node); });
}

bool Crawler::TapRandom() {
    auto buttons = InteractableButtons(m_harness);
    // Buttons tapped less often are likelier: a crawl that keeps closing the same popup
    // never gets deeper into the game. Covered ones drop out as they are drawn.
    std::vector<double> weights;
    for (auto* node : buttons) weights.push_back(1.0 / (1.0 + m_tapCounts[PathOf(m_harness, *node)]));
    engine::Node* chosen = nullptr;
    while (!chosen) {
        if (std::all_of(weights.begin(), weights.end(), [](double w) { return w == 0; })) return false;
        std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
        const size_t i = pick(m_rng);
        if (Reachable(m_harness.Engine(), *buttons[i]))
            chosen = buttons[i];
        else
            weights[i] = 0;
    }
    const std::string path = PathOf(m_harness, *chosen);
    ++m_tapCounts[path];
    Line("tap " + path);
    if (!m_harness.Tap(path)) {
        m_result.failure = "a reachable button refused the tap: " + m_harness.lastError;
        return false;
    }
    // Tap ran its own press and release frames; keep the ledger's clock with them.
    m_now += 2.0 / Fps;
    m_ledger->Frame(m_harness.Engine(), m_now);
    ++m_result.taps;
    return true;
}

void Crawler::DragRandom() {
    // Mostly up and down, as a player scrolls the level map.
    // Whole layout units, so that the script's line plays exactly the same drag.
    std::uniform_int_distribution<int> x(-400, 400), y(-800, 800);
    const engine::Vec2 from{float(x(m_rng)), float(y(m_rng))}, to{from.x + float(x(m_rng) / 4), float(y(m_rng))};
    std::ostringstream seconds;
    seconds << double(6 + int(m_rng() % 30)) / Fps;
    std::ostringstream line;
    line << "drag " << from.x << ' ' << from.y << ' ' << to.x << ' ' << to.y << ' ' << seconds.str();
    Line(line.str());
    // The frame count the script's drag reads from that same text.
    const int frames = m_harness.session.FramesFor(std::stod(seconds.str()));
    m_harness.session.Drag(from, to, frames);
    m_now += double(frames + 2) / Fps;
    m_ledger->Frame(m_harness.Engine(), m_now);
}

void Crawler::MoveClockRandom() {
    // Minutes to days, spread evenly over the orders of magnitude in between.
    std::uniform_real_distribution<double> exponent(std::log(60.0), std::log(4 * 86400.0));
    const int64_t seconds = int64_t(std::exp(exponent(m_rng)));
    Line("move-clock " + std::to_string(seconds));
    m_harness.Clock().AdvanceSeconds(double(seconds));
}

void Crawler::NoteScene() {
    const std::string& name = m_harness.Engine().Scenes().ActiveSceneName();
    auto& seen = m_result.scenesSeen;
    if (std::find(seen.begin(), seen.end(), name) == seen.end()) seen.push_back(name);
}

std::string Crawler::CheckAfterAction() {
    const auto& entries = m_harness.log.Entries();
    for (; m_logSeen < entries.size(); ++m_logSeen) {
        const auto& e = entries[m_logSeen];
        if (e.level == engine::LogLevel::Error && !IsExpectedError(e.text)) return "error on the log: " + e.text;
    }
    if (auto fault = m_ledger->Check(m_now); !fault.empty()) return fault;
    if (!m_popupFault.empty()) return m_popupFault;
    // Something must be there to touch, at once or after a short fade or timed popup.
    for (int waited = 0; !AnyReachable(); waited += 30) {
        if (waited >= SoftLockSeconds * Fps)
            return "nothing on screen can be tapped after " + std::to_string(int(SoftLockSeconds)) + " s in scene " +
                   m_harness.Engine().Scenes().ActiveSceneName();
        Frames(30);
    }
    // Looked for now and then: a way out matters over minutes, not frames.
    if (m_now - m_screenSeenAt > 10) {
        if (ScreenReachable())
            m_screenSeenAt = m_now;
        else if (m_now - m_screenSeenAt > WayOutSeconds)
            return "no way out: nothing but popups and ads could be tapped for " +
                   std::to_string(int(m_now - m_screenSeenAt)) + " s in scene " +
                   m_harness.Engine().Scenes().ActiveSceneName();
    }
    return "";
}

Crawler::Result Crawler::Run(double seconds) {
    m_ledger = std::make_unique<WalletLedger>();
    // A replay through the binary starts its clock at the real time; the daily features
    // must see the crawl's days.
    Line("set-clock " + m_harness.Clock().Now().ToIsoString());
    Line("load Splash");
    m_harness.Load("Splash");
    NoteScene();
    Frames(1);
    std::uniform_real_distribution<double> unit(0, 1);
    while (m_now < seconds) {
        const double roll = unit(m_rng);
        if (roll < 0.06)
            DragRandom();
        else if (roll < 0.10)
            MoveClockRandom();
        else if (roll < 0.14)
            Frames(Fps * int(1 + m_rng() % 8));
        else if (!TapRandom() && !m_result.failure.empty())
            break;
        ++m_result.actions;
        // Let the tap play out for a moment, as a player looks before tapping again.
        Frames(6 + int(m_rng() % 60));
        if (std::string fault = CheckAfterAction(); !fault.empty()) {
            m_result.failure = fault;
            break;
        }
    }
    if (m_pendingFrames > 0) m_lines.push_back("frames " + std::to_string(m_pendingFrames));
    m_result.ok = m_result.failure.empty();
    m_result.simulatedSeconds = m_now;
    m_result.rewardPopups = m_ledger->rewardPopups;
    m_result.end = StateOf(m_harness);
    std::ostringstream script;
    script << "# crawler, seed " << m_seed << ": replay with runway --headless --seed " << m_seed
           << " --script FILE\n";
    for (const auto& line : m_lines) script << line << '\n';
    m_result.script = script.str();
    return m_result;
}

} // namespace runway::testing
