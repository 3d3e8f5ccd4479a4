// The local network's test ads on screen: the overlays take all input and fit the
// screen, the interstitial's close button comes late, and the banner covers no button.
#include "AdsFixture.h"

#include "engine/diagnostics/LayoutCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdSettings.h"
#include "game/ads/BannerAD.h"

using namespace adtest;

namespace {

// Drives the test ads through the scene tree and checks what a player would see and could tap.
// Tests built on Overlay start from the shipped ad settings, with the gameplay scene loaded and a
// second passed so that the ads are filled. Each shows an ad or banner, moves time on, then reads
// node states, texts and layout findings. The banner checks compare world-space rectangles and
// repeat that at several screen shapes, putting the first shape back afterwards.
const std::string kOverlay = "DontDestroyOnLoad/ADManager/AdOverlay";

engine::Rect Bounds(const engine::Node& node) {
    return engine::CanvasWalker::TransformedBounds(node.WorldMatrix(), node.LocalRect());
}

// An inactive node ends the descent, so buttons below a switched-off panel are left out even when
// they are active themselves.
void CollectButtons(const engine::Node& node, std::vector<const engine::Node*>& out) {
    if (!node.ActiveSelf()) return;
    if (node.GetComponent<engine::Button>()) out.push_back(&node);
    for (const auto& child : node.Children()) CollectButtons(*child, out);
}

struct Overlay : AdsFixture {
    void SetUp() override {
        // The shipped settings: the banner where players will see it.
        const game::AdSettingsResult shipped = game::ReadAdSettings(RUNWAY_SOURCE_DIR "/assets/data/ads.json");
        ASSERT_EQ(shipped.error, "");
        // The ads go in before the scene loads, so the scene starts with the manager already
        // there.
        Install({}, shipped.settings);
        ASSERT_TRUE(h.Load("GamePlay"));
        h.Advance(1.0); // the tutorial's blocker gone, every format filled
    }
    // Keeps the findings on the ad manager's own nodes, since faults of the scene behind are not
    // judged here. The banner is excused for UnderSafeArea alone; a finding of another kind on it
    // still counts.
    std::vector<engine::LayoutFinding> OverlayFindings() {
        std::vector<engine::LayoutFinding> out;
        for (const auto& f : h.CheckLayout().findings) {
            // The banner lies in the strip it keeps for itself: that inset is its own.
            const bool bannerInItsStrip = f.kind == engine::LayoutFinding::Kind::UnderSafeArea &&
                                          f.path.find("ADManager/AdBanner") != std::string::npos;
            if (f.path.find("ADManager/") != std::string::npos && !bannerInItsStrip) out.push_back(f);
        }
        return out;
    }
    // The scene's buttons that the banner's strip overlaps, or that it pushes off the
    // screen, at each of the four screen shapes.
    std::vector<std::string> ButtonsUnderTheBanner() {
        std::vector<std::string> covered;
        const engine::ScreenMetrics saved = h.Engine().Screen();
        for (const engine::LayoutAspect& aspect : engine::StandardAspects) {
            h.Engine().SetScreenPixels(aspect.pixels);
            // One frame has to run after the size change, so that the layout is measured at the
            // new shape and not the previous one.
            h.Step(1);
            // The inner parentheses build a std::string first, so the sum also works when the name
            // is a plain C string.
            for (const std::string& path : ButtonsUnderTheBannerNow()) covered.push_back(aspect.name + (" " + path));
        }
        h.Engine().SetScreenPixels(saved.pixels);
        h.Step(1);
        return covered;
    }
    std::vector<std::string> ButtonsUnderTheBannerNow() {
        engine::Node* banner = h.Find("DontDestroyOnLoad/ADManager/AdBanner/Background");
        // A missing banner gives a non-empty list, so a test expecting no covered buttons fails
        // instead of passing because there was nothing to compare.
        if (!banner) return {"(no banner shown)"};
        std::vector<const engine::Node*> buttons;
        CollectButtons(h.Engine().Scenes().ActiveScene()->Root(), buttons);
        std::vector<std::string> covered;
        const engine::Rect strip = Bounds(*banner);
        // The overlap needs both width and height above zero, so a button that merely touches the
        // strip's edge is not counted as covered.
        for (const engine::Node* b : buttons)
            if (b->ActiveInHierarchy() && engine::CanvasWalker::Intersect(Bounds(*b), strip).w > 0 &&
                engine::CanvasWalker::Intersect(Bounds(*b), strip).h > 0)
                covered.push_back(b->Path());
        return covered;
    }
};

} // namespace

TEST_F(Overlay, AShownAdTakesEveryTapUntilItIsClosed) {
    ASSERT_TRUE(h.Find("Canvas/BackButton")->ActiveInHierarchy());
    Manager().rewardedVideoAD->ShowRewardedAd([] {});
    ASSERT_TRUE(OverlayShown());
    EXPECT_FALSE(h.Tap("Canvas/BackButton"));
    // The error must name the overlay: this shows that the ad took the tap, and that the button
    // was not simply missing or inactive.
    EXPECT_NE(h.lastError.find("AdOverlay"), std::string::npos) << h.lastError;
    ASSERT_TRUE(h.Tap(runway::testing::AdCloseButtonPath));
    h.Step(1);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(h.Tap("Canvas/BackButton"));
}

TEST_F(Overlay, TheInterstitialsCloseButtonAppearsAfterItsDelayAndTheLayoutFits) {
    Manager().interstitialAD->ShowInterstitial();
    ASSERT_TRUE(OverlayShown());
    // Find also returns inactive nodes, which is why the close button can be fetched here while it
    // is still hidden.
    engine::Node* close = h.Find(runway::testing::AdCloseButtonPath);
    auto* countdown = h.Get<engine::Text>(kOverlay + "/Card/Countdown");
    EXPECT_EQ(h.Get<engine::Text>(kOverlay + "/Card/Badge/Label")->text, "Test ad");
    EXPECT_EQ(countdown->text, "Close in 3");
    EXPECT_FALSE(close->ActiveSelf());
    // At 2.9 s about 0.1 s is left, and the text rounds up to 1. The next 0.2 s crosses the
    // three-second mark, so the two steps bracket the moment the button appears.
    h.Advance(2.9);
    EXPECT_FALSE(close->ActiveSelf());
    EXPECT_EQ(countdown->text, "Close in 1");
    h.Advance(0.2);
    EXPECT_TRUE(close->ActiveSelf());
    EXPECT_EQ(OverlayFindings().size(), 0u) << OverlayFindings().front().message;
}

TEST_F(Overlay, TheRewardedCountdownFitsTheScreenAndCountsDown) {
    Manager().rewardedVideoAD->ShowRewardedAd([] {});
    auto* countdown = h.Get<engine::Text>(kOverlay + "/Card/Countdown");
    // Both pointers are read again after time moves on, so the overlay has to keep these nodes for
    // the whole count-down and after the reward.
    auto* bar = h.Get<engine::Image>(kOverlay + "/Card/Track/Fill");
    EXPECT_EQ(countdown->text, "Reward in 5");
    h.Advance(2.5);
    // Half of the five seconds is gone: the 2.5 s left round up to 3, while the bar shows the
    // elapsed share, 2.5 / 5 = 0.5. The tolerance allows for time moving in whole frames.
    EXPECT_EQ(countdown->text, "Reward in 3");
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f);
    const auto findings = OverlayFindings();
    EXPECT_TRUE(findings.empty()) << findings.front().message;
    // This brings the total to 5.5 s, past the end; the bar must stop at exactly 1 and not run
    // beyond it.
    h.Advance(3.0);
    EXPECT_EQ(countdown->text, "Reward earned!");
    EXPECT_EQ(bar->fillAmount, 1.f);
}

TEST_F(Overlay, TheBannerShownFromTheMainMenuStaysAndCoversNoButton) {
    ASSERT_TRUE(h.Load("MainMenu"));
    h.Advance(1.0);
    ASSERT_NE(h.Find("DontDestroyOnLoad/ADManager/AdBanner"), nullptr);
    EXPECT_EQ(ButtonsUnderTheBanner(), std::vector<std::string>{});
    EXPECT_TRUE(OverlayFindings().empty()) << OverlayFindings().front().message;
    // The header moves down by the banner's strip, just clear of it.
    const engine::Rect strip = Bounds(*h.Find("DontDestroyOnLoad/ADManager/AdBanner/Background"));
    const engine::Rect header = Bounds(*h.Find("OverlayCanvas/Header"));
    // The y axis points up here: the header's top edge meets the strip's lower edge, to within one
    // unit.
    EXPECT_NEAR(header.yMax(), strip.y, 1);
    ASSERT_TRUE(h.Tap("DontDestroyOnLoad/ADManager/AdBanner/Background"));
    h.Step(1);
    EXPECT_EQ(Count("AdManager: Banner ad clicked"), 1);
    EXPECT_EQ(Count("AdManager: Banner ad revenue paid"), 1);
    ASSERT_TRUE(h.Load("GamePlay"));
    h.Advance(1.0);
    ASSERT_TRUE(h.Find("DontDestroyOnLoad/ADManager/AdBanner")->ActiveSelf());
    // The check runs again because it collects the buttons of the active scene, which is now the
    // gameplay scene, while the banner lives on under DontDestroyOnLoad.
    EXPECT_EQ(ButtonsUnderTheBanner(), std::vector<std::string>{});
}

TEST_F(AdsFixture, TheDebuggerButtonOpensTheMediationDebuggerListingTheUnits) {
    Install();
    // The button sits on a canvas under the persistent root, so this test needs no scene.
    engine::Node* canvas = h.Engine().PersistentRoot().CreateChild("DebugCanvas");
    canvas->size = {1080, 1920};
    canvas->AddComponent<engine::Canvas>();
    engine::Node* node = canvas->CreateChild("DebuggerButton");
    node->size = {300, 150};
    node->AddComponent<engine::Image>();
    // The button is handed over before the first Advance, during which the manager starts.
    Manager().mediationDebuggerButton = node->AddComponent<engine::Button>();
    h.Advance(1.0);
    ASSERT_TRUE(h.Tap("DontDestroyOnLoad/DebugCanvas/DebuggerButton")) << h.lastError;
    const std::string units = h.Get<engine::Text>("DontDestroyOnLoad/ADManager/MediationDebugger/Card/Units")->text;
    EXPECT_NE(units.find("Service: initialized"), std::string::npos) << units;
    EXPECT_NE(units.find("Rewarded 5e27b9d04c1a8f36: ready"), std::string::npos) << units;
    EXPECT_NE(units.find("Banner 3f8a61c2d94b07e5: hidden"), std::string::npos) << units;
    ASSERT_TRUE(h.Tap("DontDestroyOnLoad/ADManager/MediationDebugger/CloseButton")) << h.lastError;
    h.Step(1);
    // Find would still return a hidden node, so null means that closing removed the debugger.
    EXPECT_EQ(h.Find("DontDestroyOnLoad/ADManager/MediationDebugger"), nullptr);
}
