// One frame of the widget gallery with 500 extra sprites at the reference size
// (1080 x 1920): the engine's frame, the scene's draw list and the SDL renderer's work,
// on the software renderer (offscreen, as screenshots and tests use it) and on the
// accelerated renderer (a hidden window; run under xvfb-run without a display).
// Counters: texture memory held after the frame (art and text), draw commands.
// Then the game's own screens (MainMenu and GamePlay, as players see them): a steady
// frame on the software renderer, and the worst frame of a switch from the main menu to
// the dress-up screen with the art not rasterised yet (a first start), at the phone's two
// usual sizes.
//
//   build/release/bench/render_bench
//   xvfb-run -a build/release/bench/render_bench      (for the accelerated case)
#include "app/lib/CommandLine.h"
#include "app/lib/GameSession.h"
#include "game/scenes/SceneNames.h"
#include "app/lib/gallery/GalleryScene.h"
#include "engine/core/Engine.h"
#include "engine/render/SceneRenderer.h"
#include "platform/sdl2/SdlDrawListRenderer.h"
#include "platform/sdl2/SdlFonts.h"
#include "platform/sdl2/SdlSurfaceTarget.h"
#include "platform/sdl2/SdlTextMeasurer.h"
#include "platform/sdl2/SdlWindow.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <memory>

namespace {

constexpr int kSprites = 500;
const std::string kAssets = runway::ResolveAssetsDir(runway::RunOptions{});

// The gallery loaded with the extra sprites and the renderer's caches warmed.
struct GalleryFrame {
    GalleryFrame(SDL_Renderer* renderer, int sprites, bool turned) {
        fonts.Open(kAssets, log);
        measurer = std::make_unique<platform::SdlTextMeasurer>(fonts);
        drawer = std::make_unique<platform::SdlDrawListRenderer>(renderer, kAssets, fonts, *measurer, log);
        runway::GalleryOptions options;
        options.extraSprites = sprites;
        options.turnExtraSprites = turned;
        runway::RegisterGalleryScene(engine, "gallery-500", options);
        engine.SetTextMeasurer(measurer.get());
        engine.Scenes().LoadScene("gallery-500");
        engine.Tick(0);
        scene = std::make_unique<engine::SceneRenderer>(engine);
        scene->SetSpriteSizeLookup([this](const std::string& s) { return drawer->Sprites().NaturalSize(s); });
        for (int i = 0; i < 30; ++i)
            Frame(renderer);
    }
    ~GalleryFrame() { engine.SetTextMeasurer(nullptr); }

    void Frame(SDL_Renderer* renderer) {
        engine.BeginFrame(1.0f / 60);
        scene->Build(list);
        // The gallery stands still: a clear colour flickering by one step makes the software
        // renderer draw all of it every frame, which is what is measured here.
        if ((flicker = !flicker)) list.clearColor.r += 1.0f / 255;
        drawer->Draw(list);
        engine.EndFrame();
        // Make the renderer finish its queued work within the frame being timed.
        SDL_RenderFlush(renderer);
        Uint32 pixel;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }

    void Report(benchmark::State& state) const {
        state.counters["texture_MB"] = double(drawer->TextureBytes()) / (1024.0 * 1024.0);
        state.counters["textures"] =
            double(drawer->Sprites().TextureCount() + drawer->Texts().TextureCount());
        state.counters["commands"] = double(list.commands.size());
        state.counters["triangles"] = double(drawer->LastStats().triangles);
    }

    platform::PlatformLog log;
    platform::SdlFonts fonts;
    std::unique_ptr<platform::SdlTextMeasurer> measurer;
    std::unique_ptr<platform::SdlDrawListRenderer> drawer;
    engine::Engine engine;
    std::unique_ptr<engine::SceneRenderer> scene;
    engine::DrawList list;
    bool flicker = false;
};

// Arguments: the extra sprites (0 or 500), and whether they are turned at random angles
// (0: upright, as the game's art mostly is).
void BM_GalleryFrame_Software(benchmark::State& state) {
    platform::SdlSurfaceTarget target(1080, 1920);
    if (!target.Ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    GalleryFrame frame(target.Renderer(), int(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        frame.Frame(target.Renderer());
    frame.Report(state);
}
BENCHMARK(BM_GalleryFrame_Software)
    ->Args({0, 0})
    ->Args({kSprites, 0})
    ->Args({kSprites, 1})
    ->Unit(benchmark::kMillisecond);

// The engine's frame and the draw list alone, without drawing.
void BM_GalleryFrame_DrawListOnly(benchmark::State& state) {
    platform::SdlSurfaceTarget target(64, 64);
    GalleryFrame frame(target.Renderer(), kSprites, false);
    for (auto _ : state) {
        frame.engine.BeginFrame(1.0f / 60);
        frame.scene->Build(frame.list);
        frame.engine.EndFrame();
    }
    state.counters["commands"] = double(frame.list.commands.size());
}
BENCHMARK(BM_GalleryFrame_DrawListOnly)->Unit(benchmark::kMillisecond);

void BM_GalleryFrame_Accelerated(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video (run under xvfb-run)");
        return;
    }
    {
        platform::PlatformLog log;
        platform::SdlWindow window;
        platform::WindowSettings settings;
        settings.width = 1080;
        settings.height = 1920;
        settings.hidden = true;
        settings.vsync = false;
        if (!window.Open(settings, log) || !window.Accelerated()) {
            state.SkipWithError("no accelerated renderer");
        } else {
            GalleryFrame frame(window.Renderer(), int(state.range(0)), state.range(1) != 0);
            for (auto _ : state)
                frame.Frame(window.Renderer());
            frame.Report(state);
            state.SetLabel(window.RendererName());
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_GalleryFrame_Accelerated)
    ->Args({0, 0})
    ->Args({kSprites, 0})
    ->Args({kSprites, 1})
    ->Unit(benchmark::kMillisecond);

// The game's real screens through a headless session, drawn by the SDL renderer.
struct GameScreen {
    GameScreen(SDL_Renderer* renderer, int w, int h) : session(Options()), renderer(renderer) {
        fonts.Open(kAssets, log);
        measurer = std::make_unique<platform::SdlTextMeasurer>(fonts);
        FreshDrawer();
        engine().SetTextMeasurer(measurer.get());
        engine().SetScreenPixels({float(w), float(h)});
        scene = std::make_unique<engine::SceneRenderer>(engine());
        scene->SetSpriteSizeLookup([this](const std::string& s) { return drawer->Sprites().NaturalSize(s); });
    }
    ~GameScreen() { engine().SetTextMeasurer(nullptr); }
    static runway::SessionOptions Options() {
        runway::SessionOptions o;
        o.assetsDir = kAssets;
        o.ads.enabled = false;
        return o;
    }
    engine::Engine& engine() { return session.Engine(); }
    // Empty caches: nothing rasterised yet, as on a first start.
    void FreshDrawer() {
        drawer.reset();
        drawer = std::make_unique<platform::SdlDrawListRenderer>(renderer, kAssets, fonts, *measurer, log);
    }
    // One drawn frame; returns its wall time in seconds. `whole`: the clear colour flickers
    // by one step, so that the software renderer draws the whole frame again rather than
    // only what changed.
    double Frame(bool whole = false) {
        const auto t0 = std::chrono::steady_clock::now();
        engine().BeginFrame(1.0f / 60);
        scene->Build(list);
        if (whole && (flicker = !flicker)) list.clearColor.r += 1.0f / 255;
        drawer->Draw(list);
        engine().EndFrame();
        SDL_RenderFlush(renderer);
        Uint32 pixel;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    void Show(const char* name, int frames) {
        engine().Scenes().LoadScene(name);
        for (int i = 0; i < frames; ++i) Frame();
    }

    platform::PlatformLog log;
    runway::GameSession session;
    SDL_Renderer* renderer;
    platform::SdlFonts fonts;
    std::unique_ptr<platform::SdlTextMeasurer> measurer;
    std::unique_ptr<platform::SdlDrawListRenderer> drawer;
    std::unique_ptr<engine::SceneRenderer> scene;
    engine::DrawList list;
    bool flicker = false;
};

const char* ScreenName(int64_t which) { return which == 0 ? game::scene_names::MainMenu : game::scene_names::GamePlay; }

// A steady frame of a game screen at 1080 x 1920 after its intro has played. Arguments: 0
// main menu, 1 dress-up; 0 as players see it (only what moves is drawn again), 1 the whole
// frame drawn every time. Counter redrawn_pct: the share of the screen drawn again.
void BM_GameScreen_Software(benchmark::State& state) {
    platform::SdlSurfaceTarget target(1080, 1920);
    GameScreen screen(target.Renderer(), 1080, 1920);
    screen.Show(ScreenName(state.range(0)), 180);
    double redrawn = 0;
    for (auto _ : state) {
        screen.Frame(state.range(1) != 0);
        const SDL_Rect r = screen.drawer->LastStats().redrawn;
        redrawn += double(r.w) * r.h;
    }
    state.counters["commands"] = double(screen.list.commands.size());
    state.counters["texture_MB"] = double(screen.drawer->TextureBytes()) / (1024.0 * 1024.0);
    state.counters["redrawn_pct"] = 100 * redrawn / (1080.0 * 1920.0 * double(state.iterations()));
    state.SetLabel(ScreenName(state.range(0)));
}
BENCHMARK(BM_GameScreen_Software)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

// MainMenu -> GamePlay on a first start (no art rasterised for the dress-up screen): the
// reported time is the worst frame of the switch's first two seconds. Arguments: the
// output's width and height.
void BM_SwitchToGamePlay_WorstFrame(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    platform::SdlSurfaceTarget target(w, h);
    GameScreen screen(target.Renderer(), w, h);
    double worstOfAll = 0, total = 0;
    for (auto _ : state) {
        screen.FreshDrawer();
        screen.Show(game::scene_names::MainMenu, 60);
        // The scene is swapped at the end of the first frame timed.
        screen.engine().Scenes().LoadScene(game::scene_names::GamePlay);
        double worst = 0;
        for (int i = 0; i < 120; ++i) {
            const double t = screen.Frame();
            worst = std::max(worst, t);
            total += t;
        }
        worstOfAll = std::max(worstOfAll, worst);
        state.SetIterationTime(worst);
    }
    state.counters["worst_ms"] = worstOfAll * 1000;
    state.counters["switch_total_ms"] = total * 1000 / double(state.iterations());
}
BENCHMARK(BM_SwitchToGamePlay_WorstFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
