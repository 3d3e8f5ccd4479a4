#include "platform/sdl2/SdlRunner.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/EventSystem.h"
#include "platform/sdl2/FrameChange.h"
#include "platform/sdl2/PauseTracker.h"
#include "platform/sdl2/RasterDiskCache.h"
#include "platform/sdl2/SdlDrawListRenderer.h"
#include "platform/sdl2/SdlInput.h"
#include "platform/sdl2/SdlMixerAudio.h"
#include "platform/sdl2/SdlScenePreparer.h"
#include "platform/sdl2/SdlSurfaceTarget.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace platform {

// Events after which the window's pixels are not what was presented last.
static bool NeedsRedraw(const SDL_Event& e) {
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) return true;
    if (e.type != SDL_WINDOWEVENT) return false;
    switch (e.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: return true;
    default: return false;
    }
}

// Declared in the order they must start; they end in reverse (textures before renderers).
struct SdlRunner::Platform {
    SdlFonts fonts;
    std::unique_ptr<SdlTextMeasurer> measurer;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlSurfaceTarget> offscreen;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<RasterDiskCache> rasterCache; // outlives the sprite cache that writes to it
    std::unique_ptr<SdlDrawListRenderer> drawer;
    std::unique_ptr<SdlScenePreparer> preparer;
    std::unique_ptr<engine::IAudioBackend> audio;
    // The mixer while its device is still opening (it is also `audio`); null once settled.
    SdlMixerAudio* openingMixer = nullptr;
};

SdlRunner::SdlRunner(SdlRunConfig config) : m_config(std::move(config)) {
    m_log.verbose = m_config.verbose;
}
SdlRunner::~SdlRunner() = default;

SDL_Window* SdlRunner::Window() const {
    return m_platform && m_platform->window ? m_platform->window->Window() : nullptr;
}
SDL_Renderer* SdlRunner::Renderer() const {
    return m_platform ? m_platform->renderer : nullptr;
}

ScreenMapping SdlRunner::CurrentMapping() const {
    int w = 0, h = 0;
    if (Renderer()) SDL_GetRendererOutputSize(Renderer(), &w, &h);
    return ComputeScreenMapping(w, h);
}

void SdlRunner::SyncScreen(engine::Engine& engine) const {
    const ScreenMapping map = CurrentMapping();
    engine.SetScreenPixels({float(map.outputWidth), float(map.outputHeight)});
}

int SdlRunner::Run(engine::Engine& engine, const std::string& firstScene) {
    const bool offscreen = !m_config.screenshotPath.empty();
    SdlInput::SetHints();
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        m_log.Error(std::string("video: cannot start SDL: ") + SDL_GetError() +
                    (offscreen ? "" : " (no display? --screenshot renders without one)"));
        return 1;
    }
    int code = 1;
    {
        Platform p;
        m_platform = &p;
        if (!p.fonts.Open(m_config.assetsDir, m_log)) {
            m_platform = nullptr;
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            return 1;
        }
        p.measurer = std::make_unique<SdlTextMeasurer>(p.fonts);
        if (offscreen) {
            p.offscreen = std::make_unique<SdlSurfaceTarget>(m_config.window.width, m_config.window.height);
            if (!p.offscreen->Ok())
                m_log.Error(std::string("screenshot: no offscreen renderer: ") + SDL_GetError());
            else
                p.renderer = p.offscreen->Renderer();
        } else {
            p.window = std::make_unique<SdlWindow>();
            if (p.window->Open(m_config.window, m_log)) p.renderer = p.window->Renderer();
        }
        if (p.renderer) {
            p.drawer = std::make_unique<SdlDrawListRenderer>(p.renderer, m_config.assetsDir, p.fonts,
                                                             *p.measurer, m_log);
            p.drawer->Sprites().immediate = offscreen;
            m_drawer = p.drawer.get();
            if (!m_config.cacheDir.empty()) {
                p.rasterCache = std::make_unique<RasterDiskCache>(m_config.cacheDir);
                p.drawer->Sprites().SetDiskCache(p.rasterCache.get());
            }
            p.preparer = std::make_unique<SdlScenePreparer>(engine, p.drawer->Sprites());
            p.preparer->blocking = offscreen;
            engine.Scenes().SetPreparer(p.preparer.get());

            // A screenshot run makes no sound; a windowed one falls back to silence. The
            // device opens on a thread while the first frames are drawn.
            if (!offscreen) {
                auto mixer = std::make_unique<SdlMixerAudio>(m_config.assetsDir, m_log);
                mixer->StartOpening();
                p.openingMixer = mixer.get();
                p.audio = std::move(mixer);
            }
            if (!p.audio)
                p.audio = std::make_unique<engine::NullAudioBackend>(m_config.assetsDir, &engine.GetLog());
            engine.SetAudio(p.audio.get());
            engine.SetTextMeasurer(p.measurer.get());

            SyncScreen(engine);
            if (!firstScene.empty() && !engine.Scenes().LoadScene(firstScene)) {
                m_log.Error("no scene named \"" + firstScene + "\"");
                code = 2;
            } else {
                code = offscreen ? RunScreenshot(engine, p) : RunWindowed(engine, p);
            }
            // The engine may outlive us: give it back its own services first.
            engine.Scenes().SetPreparer(nullptr);
            if (p.rasterCache && p.rasterCache->StoreFailures() > 0)
                m_log.Info("art cache: " + p.rasterCache->Dir().string() +
                           " could not be written; the art was rasterised as usual");
            engine.SetAudio(nullptr);
            engine.SetTextMeasurer(nullptr);
        }
        m_drawer = nullptr;
        m_platform = nullptr;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return code;
}

int SdlRunner::RunScreenshot(engine::Engine& engine, Platform& p) {
    engine::SceneRenderer scene(engine);
    scene.SetSpriteSizeLookup(
        [&p](const std::string& sprite) { return p.drawer->Sprites().NaturalSize(sprite); });
    engine::DrawList list;
    const float dt = m_config.frameDt > 0 ? m_config.frameDt : 1.0f / 60.0f;
    const long frames = std::max(0L, long(std::lround(std::max(0.0, m_config.screenshotAt) / dt)));

    auto frame = [&](float seconds, bool draw) {
        if (m_config.beforeFrame) m_config.beforeFrame(seconds);
        SyncScreen(engine);
        engine.BeginFrame(seconds);
        if (draw) {
            scene.Build(list);
            p.drawer->Draw(list);
        }
        engine.EndFrame();
        if (draw) SDL_RenderPresent(p.renderer);
    };
    // A frame of no time brings the first scene in; then the simulated time, drawing the last.
    frame(0, frames == 0);
    for (long i = 1; i <= frames; ++i)
        frame(dt, i == frames);
    if (m_config.afterFrame) m_config.afterFrame(frames + 1);

    std::string error;
    if (!SaveRendererPng(p.renderer, m_config.screenshotPath, &error)) {
        m_log.Error("screenshot: " + error);
        return 1;
    }
    m_log.Info("screenshot: " + m_config.screenshotPath + " at " + std::to_string(double(frames) * dt) +
               " s");
    return 0;
}

void SdlRunner::SettleAudio(engine::Engine& engine, Platform& p) {
    const SdlMixerAudio::State state = p.openingMixer->Settle();
    if (state == SdlMixerAudio::State::Opening) return;
    p.openingMixer = nullptr;
    if (state == SdlMixerAudio::State::Open) return;
    // Not even the dummy driver: the null backend keeps the clips' time instead.
    p.audio = std::make_unique<engine::NullAudioBackend>(m_config.assetsDir, &engine.GetLog());
    engine.SetAudio(p.audio.get());
}

int SdlRunner::RunWindowed(engine::Engine& engine, Platform& p) {
    engine::SceneRenderer scene(engine);
    scene.SetSpriteSizeLookup(
        [&p](const std::string& sprite) { return p.drawer->Sprites().NaturalSize(sprite); });
    engine::DrawList list;
    SdlInput input;
    PauseTracker pause;
    SDL_StopTextInput(); // until an input field takes the focus

    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    const bool paced = m_config.pace && !(p.window->Accelerated() && m_config.window.vsync);
    long frameCount = 0;
    bool running = true;
    engine::DrawList onScreen; // what the last presented frame showed
    bool redraw = true;
    m_presentedFrames = 0;
    while (running) {
        int winW = 0, winH = 0;
        p.window->Size(winW, winH);
        // The engine places its canvases for this output before any event is mapped.
        SyncScreen(engine);
        const ScreenMapping box = CurrentMapping();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT || e.type == SDL_APP_TERMINATING) running = false;
            if (pause.Handle(e)) {
                engine.ApplicationPause(pause.Paused());
                p.audio->SetPaused(pause.Paused());
                m_log.Info(pause.Paused() ? "application paused" : "application resumed");
            }
            input.Handle(e, engine.GetInput(), winW, winH, box);
            if (NeedsRedraw(e)) redraw = true;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = double(now - start) / ticksPerSecond;
        if (m_config.quitAfter > 0 && elapsed >= m_config.quitAfter) running = false;
        if (!running) break;
        if (pause.Paused()) {
            // Nothing runs; wake for the next event (or to check quit-after).
            SDL_WaitEventTimeout(nullptr, 100);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        // A long stall (a dragged window, a debugger) counts as a quarter second at most.
        // While a new scene's art is made its clock waits, so that it starts where it
        // would have without the wait.
        const float dt = p.preparer->Holding() ? 0.f
                         : m_config.fixedStep ? m_config.frameDt
                                              : float(std::min(0.25, double(now - last) / ticksPerSecond));
        last = now;

        if (p.openingMixer) SettleAudio(engine, p);
        if (m_config.beforeFrame) m_config.beforeFrame(dt);
        engine.BeginFrame(dt);
        scene.Build(list);
        // A new scene shows once the art of its first frame is made (on the worker, a few
        // textures a frame); until then the last frame shown (the loading screen) stays.
        const bool held = p.preparer->HoldFrame(list, CurrentMapping());
        // A still screen is not drawn again: only a changed list, a window that lost its
        // pixels or art still standing in for its final raster is.
        const bool draw = !held && (redraw || !SameDrawing(list, onScreen));
        if (draw) p.drawer->Draw(list);
        engine.EndFrame();
        if (draw) {
            SDL_RenderPresent(p.renderer);
            ++m_presentedFrames;
            if (m_config.quitAfterPresented > 0 && m_presentedFrames >= m_config.quitAfterPresented)
                running = false;
            std::swap(list, onScreen);
            redraw = p.drawer->Sprites().StoodIn();
        }
        ++frameCount;

        const bool wantText = engine.Events().FocusedInputField() != nullptr;
        if (wantText != bool(SDL_IsTextInputActive())) wantText ? SDL_StartTextInput() : SDL_StopTextInput();
        if (m_config.afterFrame && !m_config.afterFrame(frameCount)) running = false;

        // Vsync only paces frames that present.
        if (paced || !draw) {
            // No vsync to wait on: about 60 frames a second.
            const double spent = double(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
            if (spent < 1.0 / 60) SDL_Delay(Uint32((1.0 / 60 - spent) * 1000));
        }
    }
    SDL_StopTextInput();
    return 0;
}

} // namespace platform
