#pragma once
#include "platform/sdl2/ScreenMapping.h"
#include "platform/sdl2/PlatformLog.h"
#include "platform/sdl2/SdlWindow.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {
class Engine;
}

namespace platform {

class SdlDrawListRenderer;

struct SdlRunConfig {
    WindowSettings window;
    // The assets folder, already found (see FindAssetsDir); art, sounds and fonts/ in it.
    std::string assetsDir;
    // Screenshot mode when set: no display (SDL's dummy video driver), the software
    // renderer drawing offscreen at the window size, `screenshotAt` seconds of simulated
    // time in frames of `frameDt`, then the last frame written as a PNG. Silent.
    std::string screenshotPath;
    double screenshotAt = 0;
    float frameDt = 1.0f / 60.0f;
    // A windowed run above 0 ends by itself after that many real seconds.
    double quitAfter = 0;
    // A windowed run above 0 ends by itself after that many frames were presented (1:
    // once the first frame is on the screen, for timing a start from outside).
    long quitAfterPresented = 0;
    // Where rasters of the art are kept between runs ("" keeps none): a second start
    // rasterises nothing (see RasterDiskCache).
    std::string cacheDir;
    // Without vsync a windowed run waits between frames to about 60 a second; tests that
    // drive a window turn this off.
    bool pace = true;
    // Windowed frames advance `frameDt` each instead of the real time passed (tests that
    // drive a window and need the same result every run).
    bool fixedStep = false;
    bool verbose = false;
    // Called before every frame with the seconds it advances (real in a window, simulated
    // in screenshot mode); the caller moves its clock with it. Optional.
    std::function<void(double seconds)> beforeFrame;
    // Called after every frame, presented or not (frame counts from 1); returning false
    // ends the run. For smoke tests that inject events with SDL_PushEvent. Optional.
    std::function<bool(long frame)> afterFrame;
};

// Runs the game in an SDL window (or offscreen for a screenshot) on a given engine.
// While it runs it prepares the engine's asynchronous scene loads (SdlScenePreparer):
// the new scene's art is made behind the loading screen before the scene shows.
// Run starts SDL, the fonts, the renderer and the sound, hands the engine the SDL text
// measurer and audio backend, loads the first scene, and runs frames:
//   events (pointer, text, pause and resume) -> Engine::BeginFrame -> the scene's draw
//   list -> SdlDrawListRenderer -> Engine::EndFrame -> present, the drawing and the
//   present skipped when the list is the one already on screen.
// While the application is paused (minimised, unfocused, in the background) no frames
// run and the sound holds. When Run returns the engine has its default services back,
// so it may outlive the runner. Main thread; one runner at a time.
class SdlRunner {
public:
    explicit SdlRunner(SdlRunConfig config);
    ~SdlRunner();

    // Exit codes: 0 done; 1 the platform could not start (no font, no window, no video)
    // or the screenshot could not be written; 2 no scene named `firstScene` ("" keeps
    // whatever the engine has loaded or will load).
    int Run(engine::Engine& engine, const std::string& firstScene);

    PlatformLog& Log() { return m_log; }
    // While running: the window (null offscreen), its renderer and the current screen mapping.
    SDL_Window* Window() const;
    SDL_Renderer* Renderer() const;
    ScreenMapping CurrentMapping() const;
    // While running: the draw list executor (its caches, for benchmarks and tests).
    SdlDrawListRenderer* Drawer() const { return m_drawer; }
    // Frames of the windowed run drawn and presented so far. Every frame updates, but a
    // frame that would show the same pixels as the one on screen is neither drawn nor
    // presented (an idle menu costs no rendering).
    long PresentedFrames() const { return m_presentedFrames; }

private:
    struct Platform;
    int RunScreenshot(engine::Engine& engine, Platform& p);
    int RunWindowed(engine::Engine& engine, Platform& p);
    // Between frames: hands the engine the null backend if the mixer could not open.
    void SettleAudio(engine::Engine& engine, Platform& p);
    // Hands the engine the output's pixel size (the safe area stays the engine's setting).
    void SyncScreen(engine::Engine& engine) const;

    SdlRunConfig m_config;
    PlatformLog m_log;
    Platform* m_platform = nullptr;
    SdlDrawListRenderer* m_drawer = nullptr;
    long m_presentedFrames = 0;
};

} // namespace platform
