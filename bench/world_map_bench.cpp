// The main menu over the world map on the software renderer (as screenshots and tests
// draw it): a frame while the map is dragged (the camera moves every frame), and the
// first frame that shows the map (the map picture rasterised at its drawn size). Counter:
// texture memory held after the frames.
//
//   build/release/bench/world_map_bench
#include "app/lib/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/render/SceneRenderer.h"
#include "game/progression/LevelManagerScript.h"
#include "platform/sdl2/SdlDrawListRenderer.h"
#include "platform/sdl2/SdlFonts.h"
#include "platform/sdl2/SdlSurfaceTarget.h"
#include "platform/sdl2/SdlTextMeasurer.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The main menu at saved level 20, its first glide and start popup done and closed.
struct MenuFrame {
    MenuFrame(SDL_Renderer* renderer) : renderer(renderer) {
        const std::string assets = session.Options().assetsDir;
        fonts.Open(assets, log);
        measurer = std::make_unique<platform::SdlTextMeasurer>(fonts);
        drawer = std::make_unique<platform::SdlDrawListRenderer>(renderer, assets, fonts, *measurer, log);
        session.Engine().SetTextMeasurer(measurer.get());
        game::LevelManagerScript::SetCurrentLevel(20);
        session.Load("MainMenu");
        session.Advance(2);
        session.Tap("PopupCanvas/BgPanel/StartPopup/InnerPanel/CloseButton");
        session.Advance(0.5);
        scene = std::make_unique<engine::SceneRenderer>(session.Engine());
        scene->SetSpriteSizeLookup([this](const std::string& s) { return drawer->Sprites().NaturalSize(s); });
    }
    ~MenuFrame() { session.Engine().SetTextMeasurer(nullptr); }

    void Frame() {
        session.Engine().BeginFrame(1.0f / 60);
        scene->Build(list);
        drawer->Draw(list);
        session.Engine().EndFrame();
        SDL_RenderFlush(renderer);
    }
    // Drags one step: press, then the pointer moves a little every frame.
    void DragFrame(int i) {
        auto& input = session.Engine().GetInput();
        if (i == 0) input.FeedDown({0, 0});
        input.FeedMove({0, float((i % 120) - 60) * 4});
        Frame();
    }

    SDL_Renderer* renderer;
    runway::GameSession session;
    platform::PlatformLog log;
    platform::SdlFonts fonts;
    std::unique_ptr<platform::SdlTextMeasurer> measurer;
    std::unique_ptr<platform::SdlDrawListRenderer> drawer;
    std::unique_ptr<engine::SceneRenderer> scene;
    engine::DrawList list;
};

// Argument: the output height (960: the default window; 1920: the reference size).
void BM_MapDragFrame_Software(benchmark::State& state) {
    const int h = int(state.range(0)), w = h * 9 / 16;
    platform::SdlSurfaceTarget target(w, h);
    if (!target.Ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    MenuFrame frame(target.Renderer());
    for (int i = 0; i < 30; ++i) frame.DragFrame(i); // caches warm
    int i = 30;
    for (auto _ : state) frame.DragFrame(i++);
    state.counters["texture_MB"] = double(frame.drawer->TextureBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_MapDragFrame_Software)->Arg(960)->Arg(1920)->Unit(benchmark::kMillisecond);

// The first frame that draws the map, its picture rasterised then.
void BM_MapFirstFrame_Software(benchmark::State& state) {
    const int h = int(state.range(0)), w = h * 9 / 16;
    for (auto _ : state) {
        state.PauseTiming();
        platform::SdlSurfaceTarget target(w, h);
        auto frame = std::make_unique<MenuFrame>(target.Renderer());
        state.ResumeTiming();
        frame->Frame();
        state.PauseTiming();
        state.counters["texture_MB"] = double(frame->drawer->TextureBytes()) / (1024.0 * 1024.0);
        frame.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MapFirstFrame_Software)->Arg(960)->Arg(1920)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
