// The main menu on a first start, with no art rasterised yet: the time from asking for
// the scene to the end of the first frame that draws it, the worst frame of its first two
// seconds (the camera glides to the current level and brings new map tiles into view) and
// the texture memory held at the end, at the phone's two usual sizes, on the software
// renderer (offscreen) and on the accelerated one (a hidden window; run under xvfb-run
// without a display).
//
//   build/release/bench/main_menu_start_bench
//   xvfb-run -a build/release/bench/main_menu_start_bench
#include "app/lib/CommandLine.h"
#include "app/lib/GameSession.h"
#include "engine/render/SceneRenderer.h"
#include "game/scenes/SceneNames.h"
#include "platform/sdl2/SdlDrawListRenderer.h"
#include "platform/sdl2/SdlFonts.h"
#include "platform/sdl2/SdlSurfaceTarget.h"
#include "platform/sdl2/SdlTextMeasurer.h"
#include "platform/sdl2/SdlWindow.h"

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

const std::string kAssets = runway::ResolveAssetsDir(runway::RunOptions{});
constexpr int kFrames = 120; // two seconds at 60 a second

struct StartFigures {
    double first = 0, worst = 0, total = 0;
    int worstFrame = 0;
    double textureMB = 0;
    long rasters = 0;
};

// One first start: a fresh session and a fresh sprite cache on `renderer`.
StartFigures FirstStart(SDL_Renderer* renderer, int w, int h) {
    runway::SessionOptions options;
    options.assetsDir = kAssets;
    options.ads.enabled = false;
    runway::GameSession session(options);
    engine::Engine& engine = session.Engine();
    platform::PlatformLog log;
    platform::SdlFonts fonts;
    fonts.Open(kAssets, log);
    platform::SdlTextMeasurer measurer(fonts);
    platform::SdlDrawListRenderer drawer(renderer, kAssets, fonts, measurer, log);
    engine.SetTextMeasurer(&measurer);
    engine.SetScreenPixels({float(w), float(h)});
    engine::SceneRenderer scene(engine);
    scene.SetSpriteSizeLookup([&drawer](const std::string& s) { return drawer.Sprites().NaturalSize(s); });
    engine::DrawList list;
    engine.Scenes().LoadScene(game::scene_names::MainMenu);

    StartFigures f;
    for (int i = 0; i < kFrames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        engine.BeginFrame(1.0f / 60);
        scene.Build(list);
        drawer.Draw(list);
        engine.EndFrame();
        // The frame is only done once the renderer has drawn it.
        Uint32 pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
        const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        f.total += t;
        if (f.first == 0 && !list.commands.empty()) f.first = f.total;
        if (t > f.worst) f.worst = t, f.worstFrame = i;
    }
    f.textureMB = double(drawer.TextureBytes()) / (1024.0 * 1024.0);
    f.rasters = drawer.Sprites().RasterCount();
    engine.SetTextMeasurer(nullptr);
    return f;
}

void Run(benchmark::State& state, SDL_Renderer* renderer) {
    const int w = int(state.range(0)), h = int(state.range(1));
    StartFigures sum, worst;
    for (auto _ : state) {
        const StartFigures f = FirstStart(renderer, w, h);
        state.SetIterationTime(f.first);
        sum.first += f.first, sum.total += f.total;
        if (f.worst > worst.worst) worst.worst = f.worst, worst.worstFrame = f.worstFrame;
        worst.textureMB = std::max(worst.textureMB, f.textureMB);
        worst.rasters = std::max(worst.rasters, f.rasters);
    }
    const double n = double(state.iterations());
    state.counters["first_drawn_ms"] = sum.first * 1000 / n;
    state.counters["worst_ms"] = worst.worst * 1000;
    state.counters["worst_frame"] = worst.worstFrame;
    state.counters["two_seconds_ms"] = sum.total * 1000 / n;
    state.counters["texture_MB"] = worst.textureMB;
    state.counters["rasters"] = double(worst.rasters);
}

// Both first starts at the phone's two usual sizes, five times each.
void PhoneSizes(benchmark::internal::Benchmark* b) {
    b->Args({540, 960})->Args({1080, 1920})->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
}

void BM_MainMenuStart_Software(benchmark::State& state) {
    platform::SdlSurfaceTarget target(int(state.range(0)), int(state.range(1)));
    if (target.Ok())
        Run(state, target.Renderer());
    else
        state.SkipWithError("no software renderer");
}
BENCHMARK(BM_MainMenuStart_Software)->Apply(PhoneSizes);

void BM_MainMenuStart_Accelerated(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video (run under xvfb-run)");
        return;
    }
    {
        // Hidden, without vsync: the frames are timed, not paced.
        const platform::WindowSettings settings{
            int(state.range(0)), int(state.range(1)), "bench", false, false, true};
        platform::PlatformLog log;
        platform::SdlWindow window;
        if (window.Open(settings, log) && window.Accelerated()) {
            Run(state, window.Renderer());
            state.SetLabel(window.RendererName());
        } else {
            state.SkipWithError("no accelerated renderer");
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_MainMenuStart_Accelerated)->Apply(PhoneSizes);

} // namespace

BENCHMARK_MAIN();
