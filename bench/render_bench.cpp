// One frame of the widget gallery with 500 extra sprites at the reference size
// (1080 x 1920): the engine's frame, the scene's draw list and the SDL renderer's work,
// on the software renderer (offscreen, as screenshots and tests use it) and on the
// accelerated renderer (a hidden window; run under xvfb-run without a display).
// Counters: texture memory held after the frame (art and text), draw commands.
//
//   build/release/bench/render_bench
//   xvfb-run -a build/release/bench/render_bench      (for the accelerated case)
#include "app/lib/CommandLine.h"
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

} // namespace

BENCHMARK_MAIN();
