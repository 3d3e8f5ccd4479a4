/*
 * Builds the splash screen's nodes: services first, then the canvas with its art and texts, then
 * the script that receives the progress bar, and finally the popup frame and the ad service. The
 * bar is the one widget whose pointer is kept, because SplashSceneScript needs it.
 */
#include "game/scenes/SplashScene.h"

#include "game/ads/ADManagerBuilder.h"
#include "game/scenes/SceneFrame.h"
#include "game/shell/ShellServicesBuilder.h"
#include "game/shell/SplashSceneScript.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"

namespace game::scenes {

namespace {
using engine::Vec2;
// The logo in the burst of light; the bar and its texts on the white wave at the bottom.
constexpr Vec2 LogoPosition{0, 300};
// Positions are centres measured from the middle of the screen, y upwards: this label, 70 high,
// spans -665 to -735, above the bar at -780 and the tagline at -870.
constexpr Vec2 LoadingLabelPosition{0, -700};
constexpr Vec2 LoadingLabelSize{700, 70};
constexpr Vec2 BarPosition{0, -780};
constexpr float BarWidth = 720;
constexpr Vec2 TaglinePosition{0, -870};
constexpr Vec2 TaglineSize{900, 60};
} // namespace

void BuildSplashScene(engine::Scene& scene, engine::Engine& engine) {
    engine::Node& root = scene.Root();
    BuildShellServices(root, engine);
    BuildLocalNotifications(root, engine);
    // Order 0 keeps the splash under the popup frame's canvases, which start at 3, 20 and 30.
    engine::Node* canvas = widgets::AddCanvas(root, "Canvas", MainCanvasOrder);
    // Added first so that the logo, texts and bar draw over it.
    widgets::AddBackground(*canvas, "Background", art::SplashBackground);
    widgets::AddImage(*canvas, "Logo", art::Logo, LogoPosition);

    widgets::LabelStyle loading;
    loading.fontSize = 46;
    widgets::AddLabel(*canvas, "LoadingLabel", "Loading...", LoadingLabelPosition, LoadingLabelSize, loading);
    engine::Image* bar = widgets::AddProgressBar(*canvas, "ProgressBar", BarPosition, BarWidth);

    widgets::LabelStyle tagline;
    tagline.fontSize = 36;
    tagline.bold = false;
    tagline.color = art::colors::InkSoft;
    widgets::AddLabel(*canvas, "Tagline", "Dress up, strike a pose, win the runway!", TaglinePosition,
                      TaglineSize, tagline);

    auto* splash = root.CreateChild("Splash")->AddComponent<SplashSceneScript>();
    splash->progressBar = bar;

    BuildPopupFrame(root);
    // The run's ad service: it makes itself persistent on its first frame.
    BuildRunADManager(root, engine, SplashSceneScript::KeepLogOn);
}

} // namespace game::scenes
