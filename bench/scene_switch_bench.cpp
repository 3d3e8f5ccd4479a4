// The switch from the main menu to the dress-up screen as a player meets it: the level's
// start button opens the loading screen, the new scene is built and its art made behind
// it, then it shows. Drawn on the software renderer at the phone's two usual sizes; the
// reported time is the worst frame from the loading screen's start until the dress-up
// screen has been up for two seconds, every frame's whole work (engine, draw list,
// drawing, the art's textures).
//
// Modes (third argument): 0 the art made when first drawn, no disk cache (as before the
// loading screen made it); 1 made behind the loading screen with an empty disk cache (a
// first start); 2 the same with the disk cache filled by an earlier run (every later start).
// Counters: the worst frame, the median frame (what drawing the screens costs anyway), the
// frames the switch took, rasters a frame had to wait for
// (made while drawing), rasters made by the rasteriser, and texture memory before and
// after the switch (what the main menu held, what the dress-up screen holds).
//
//   build/release/bench/scene_switch_bench
#include "FinishRendering.h"
#include "app/lib/CommandLine.h"
#include "app/lib/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/render/SceneRenderer.h"
#include "game/scenes/SceneNames.h"
#include "game/ui/PopupControllerScript.h"
#include "platform/sdl2/RasterDiskCache.h"
#include "platform/sdl2/SdlDrawListRenderer.h"
#include "platform/sdl2/SdlFonts.h"
#include "platform/sdl2/SdlScenePreparer.h"
#include "platform/sdl2/SdlSurfaceTarget.h"
#include "platform/sdl2/SdlTextMeasurer.h"

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

namespace {

namespace fs = std::filesystem;
const std::string kAssets = runway::ResolveAssetsDir(runway::RunOptions{});

fs::path FreshFolder(const char* what) {
    const fs::path dir = fs::temp_directory_path() /
                         ("runway-switch-bench-" + std::string(what) + "-" + std::to_string(std::random_device{}()));
    fs::remove_all(dir);
    return dir;
}

// A headless game session drawn by the SDL renderer, as the runner draws it.
class SwitchRun {
public:
    SwitchRun(SDL_Renderer* renderer, int w, int h) : m_session(Options()), m_renderer(renderer) {
        m_fonts.Open(kAssets, m_log);
        m_measurer = std::make_unique<platform::SdlTextMeasurer>(m_fonts);
        Engine().SetTextMeasurer(m_measurer.get());
        Engine().SetScreenPixels({float(w), float(h)});
    }
    ~SwitchRun() {
        Engine().Scenes().SetPreparer(nullptr);
        Engine().SetTextMeasurer(nullptr);
    }
    engine::Engine& Engine() { return m_session.Engine(); }

    // Empty texture caches; `disk` (may be null) behind them; a preparer or not.
    void Restart(platform::RasterDiskCache* disk, bool prepare) {
        Engine().Scenes().SetPreparer(nullptr);
        m_preparer.reset();
        m_drawer = std::make_unique<platform::SdlDrawListRenderer>(m_renderer, kAssets, m_fonts, *m_measurer, m_log);
        m_drawer->Sprites().SetDiskCache(disk);
        m_scene = std::make_unique<engine::SceneRenderer>(Engine());
        m_scene->SetSpriteSizeLookup([this](const std::string& s) { return m_drawer->Sprites().NaturalSize(s); });
        if (prepare) {
            m_preparer = std::make_unique<platform::SdlScenePreparer>(Engine(), m_drawer->Sprites());
            Engine().Scenes().SetPreparer(m_preparer.get());
        }
    }
    // One whole frame, drawn and read back; its wall time in seconds. A held frame (a new
    // scene's art still being made) is not drawn, as in the runner.
    double Frame() {
        const auto start = std::chrono::steady_clock::now();
        Engine().BeginFrame(m_preparer && m_preparer->Holding() ? 0.f : 1.0f / 60);
        m_scene->Build(m_list);
        const bool held = m_preparer && m_preparer->HoldFrame(m_list, m_drawer->CurrentMapping());
        if (!held) m_drawer->Draw(m_list);
        Engine().EndFrame();
        FinishRendering(m_renderer);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    platform::SdlSpriteCache& Sprites() { return m_drawer->Sprites(); }
    bool Held() const { return m_preparer && m_preparer->Holding(); }

private:
    static runway::SessionOptions Options() {
        runway::SessionOptions o;
        o.assetsDir = kAssets;
        o.ads.enabled = false;
        return o;
    }
    platform::PlatformLog m_log;
    runway::GameSession m_session;
    SDL_Renderer* m_renderer;
    platform::SdlFonts m_fonts;
    std::unique_ptr<platform::SdlTextMeasurer> m_measurer;
    std::unique_ptr<platform::SdlDrawListRenderer> m_drawer;
    std::unique_ptr<platform::SdlScenePreparer> m_preparer;
    std::unique_ptr<engine::SceneRenderer> m_scene;
    engine::DrawList m_list;
};

struct SwitchFigures {
    double worst = 0, median = 0;
    long frames = 0, waited = 0, rasterised = 0;
    double menuMB = 0, gameMB = 0;
};

// The main menu, then its loading screen to the dress-up screen and two seconds of it.
SwitchFigures Switch(SwitchRun& run) {
    SwitchFigures f;
    run.Engine().Scenes().LoadScene(game::scene_names::MainMenu);
    // Shown (its art made) and settled for a second and a half. A held frame is not drawn
    // and costs next to nothing, so holds are bounded by time, not by frames.
    const auto start = std::chrono::steady_clock::now();
    auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    for (int i = 0; i < 90 || (run.Held() && seconds() < 30); ++i) run.Frame();
    f.menuMB = double(run.Sprites().TextureBytes()) / (1 << 20);
    const long waitedBefore = run.Sprites().DrawTimeRasterCount();
    const long rasterisedBefore = run.Sprites().RasterisedCount();
    game::PopupControllerScript::LoadingPanelOpen(game::scene_names::GamePlay);
    int shown = 0;
    std::vector<double> times; // of the frames drawn
    while (shown < 120 && seconds() < 60) {
        const long waited = run.Sprites().DrawTimeRasterCount();
        const double t = run.Frame();
        if (std::getenv("SWITCH_BENCH_FRAMES"))
            std::fprintf(stderr, "frame %ld: %.1f ms %s%s, %ld rasters waited for\n", f.frames, t * 1000,
                         run.Engine().Scenes().ActiveSceneName().c_str(), run.Held() ? " (held)" : "",
                         run.Sprites().DrawTimeRasterCount() - waited);
        f.worst = std::max(f.worst, t);
        if (!run.Held()) times.push_back(t);
        ++f.frames;
        if (run.Engine().Scenes().ActiveSceneName() == game::scene_names::GamePlay) ++shown;
    }
    f.frames -= shown;
    if (!times.empty()) {
        std::nth_element(times.begin(), times.begin() + long(times.size() / 2), times.end());
        f.median = times[times.size() / 2];
    }
    f.waited = run.Sprites().DrawTimeRasterCount() - waitedBefore;
    f.rasterised = run.Sprites().RasterisedCount() - rasterisedBefore;
    f.gameMB = double(run.Sprites().TextureBytes()) / (1 << 20);
    return f;
}

void BM_MainMenuToGamePlay_WorstFrame(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    const int mode = int(state.range(2));
    platform::SdlSurfaceTarget target(w, h);
    if (!target.Ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    SwitchRun run(target.Renderer(), w, h);
    const fs::path warmDir = FreshFolder("warm");
    if (mode == 2) {
        // An earlier run that filled the disk cache.
        platform::RasterDiskCache disk(warmDir);
        run.Restart(&disk, true);
        Switch(run);
        run.Restart(nullptr, false); // its worker's writes finish here
    }
    SwitchFigures worstRun;
    for (auto _ : state) {
        const fs::path coldDir = FreshFolder("cold");
        std::unique_ptr<platform::RasterDiskCache> disk;
        if (mode == 1) disk = std::make_unique<platform::RasterDiskCache>(coldDir);
        if (mode == 2) disk = std::make_unique<platform::RasterDiskCache>(warmDir);
        run.Restart(disk.get(), mode != 0);
        const SwitchFigures f = Switch(run);
        if (f.worst >= worstRun.worst) worstRun = f;
        state.SetIterationTime(f.worst);
        run.Restart(nullptr, false);
        fs::remove_all(coldDir);
    }
    fs::remove_all(warmDir);
    state.counters["worst_ms"] = worstRun.worst * 1000;
    // The drawing alone costs this much a frame: the worst frame less this is the switch's own.
    state.counters["median_ms"] = worstRun.median * 1000;
    state.counters["switch_frames"] = double(worstRun.frames);
    state.counters["waited_rasters"] = double(worstRun.waited);
    state.counters["rasterised"] = double(worstRun.rasterised);
    state.counters["menu_tex_MB"] = worstRun.menuMB;
    state.counters["game_tex_MB"] = worstRun.gameMB;
    static const char* const labels[] = {"made when drawn", "loading screen, cold disk", "loading screen, warm disk"};
    state.SetLabel(labels[mode]);
}
BENCHMARK(BM_MainMenuToGamePlay_WorstFrame)
    ->ArgsProduct({{540}, {960}, {0, 1, 2}})
    ->ArgsProduct({{1080}, {1920}, {0, 1, 2}})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
