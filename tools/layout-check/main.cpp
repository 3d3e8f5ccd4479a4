// layout-check: builds a scene headless and reports what would look or work wrong on a
// phone (see engine/diagnostics/LayoutCheck.h): overflowing text, small tap targets,
// elements off the screen, overlapping buttons, art cut by the screen's edge, controls
// under the safe area.
//
// Usage: layout-check SCENE [--at SECONDS] [--script FILE] [--ignore PATH]...
//                           [--min-tap UNITS] [--assets DIR] [--aspect W:H]...
//   --at      simulated seconds to run after the load (default 1)
//   --script  a scenario script run after that (to open a popup, say)
//   --aspect  the screen shapes to check on (repeatable): 9:16, 9:19.5, 9:20, 3:4, any
//             other W:H, or "all" for those four (the default)
// Text is measured with the game's fonts through SDL_ttf, as the window draws it.
// Exit code: 0 clean, 1 findings, 2 bad arguments or unknown scene.
#include "app/lib/CommandLine.h"
#include "app/lib/GameSession.h"
#include "app/lib/ScenarioRunner.h"
#include "app/lib/gallery/GalleryScene.h"
#include "engine/diagnostics/LayoutCheck.h"
#include "platform/sdl2/SdlTextMeasurer.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// "all", a standard name or W:H with both sides positive; false when it is none of these.
bool AddAspect(const std::string& text, std::vector<engine::LayoutAspect>& out, std::vector<std::string>& names) {
    if (text == "all") {
        for (const auto& a : engine::StandardAspects)
            out.push_back(a);
        return true;
    }
    float w = 0, h = 0;
    if (!runway::ParseNumberPair(text, ':', w, h) || !(w > 0 && h > 0 && w / h < 100 && h / w < 100)) return false;
    names.push_back(text); // named once `names` stops growing
    out.push_back({nullptr, {1080, 1080 * h / w}});
    return true;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Reports layout faults of a scene", "layout-check"};
    std::string scene, script, assets;
    double at = 1;
    engine::LayoutCheckOptions options;
    app.add_option("scene", scene, "Scene name (MainMenu, GamePlay, gallery, ...)")->required();
    app.add_option("--at", at, "Simulated seconds after the load")->check(CLI::NonNegativeNumber);
    app.add_option("--script", script, "Scenario script to run before checking")->check(CLI::ExistingFile);
    app.add_option("--ignore", options.ignore, "Node path to leave out (repeatable)");
    app.add_option("--min-tap", options.minTapSize, "Smallest tap target side, layout units (default 144)");
    app.add_option("--assets", assets, "The assets folder")->check(CLI::ExistingDirectory);
    std::vector<std::string> aspectArgs;
    app.add_option("--aspect", aspectArgs, "Screen shape W:H to check on, or all (default all; repeatable)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }

    std::vector<engine::LayoutAspect> aspects;
    std::vector<std::string> names;
    names.reserve(aspectArgs.size());
    if (aspectArgs.empty()) aspectArgs.push_back("all");
    for (const auto& a : aspectArgs)
        if (!AddAspect(a, aspects, names)) {
            std::fprintf(stderr, "layout-check: --aspect wants W:H (such as 9:20) or all, not \"%s\"\n", a.c_str());
            return 2;
        }
    for (size_t i = 0, n = 0; i < aspects.size(); ++i)
        if (!aspects[i].name) aspects[i].name = names[n++].c_str();

    runway::RunOptions run;
    run.assetsDir = assets;
    const std::string assetsDir = runway::ResolveAssetsDir(run);

    platform::PlatformLog log;
    platform::SdlFonts fonts;
    std::unique_ptr<platform::SdlTextMeasurer> measurer;
    if (fonts.Open(assetsDir, log))
        measurer = std::make_unique<platform::SdlTextMeasurer>(fonts);
    else
        std::fprintf(stderr, "layout-check: no font; measuring with average glyph widths\n");

    runway::SessionOptions sessionOptions;
    sessionOptions.assetsDir = assetsDir;
    runway::GameSession session(sessionOptions);
    engine::Engine& engine = session.Engine();
    if (!engine.Scenes().Has(runway::gallery::SceneName)) runway::RegisterGalleryScene(engine);
    if (measurer) engine.SetTextMeasurer(measurer.get());
    if (!session.Load(scene)) {
        std::fprintf(stderr, "layout-check: no scene named \"%s\"\n", scene.c_str());
        return 2;
    }
    session.Advance(at);
    if (!script.empty()) {
        runway::ScenarioRunner runner(session);
        const auto result = runner.RunFile(script);
        if (!result.ok) {
            std::fprintf(stderr, "layout-check: %s\n", result.message.c_str());
            return 2;
        }
    }
    // One frame on each screen, so what follows the screen in its updates has caught up.
    const engine::LayoutReport report = engine::LayoutCheck::RunAtAspects(
        engine, engine.TextMeasurer(), [&session] { session.Step(1); }, options, aspects);
    std::fputs(report.ToString().c_str(), stdout);
    engine.SetTextMeasurer(nullptr);
    return report.Ok() ? 0 : 1;
}
