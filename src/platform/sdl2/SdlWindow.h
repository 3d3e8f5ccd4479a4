#pragma once
#include "platform/sdl2/PlatformLog.h"

#include <SDL.h>
#include <string>

namespace platform {

struct WindowSettings {
    int width = 540, height = 960; // window size in screen points
    std::string title = "Runway Duel";
    bool software = false; // skip the accelerated renderer
    bool vsync = true;
    bool hidden = false; // for benchmarks and tests that need a GPU context
};

// The game's window: resizable, portrait by default, high-DPI aware (drawing happens in
// real pixels; see ScreenMapping), with the accelerated renderer where there is one and the
// software renderer otherwise. SDL's video subsystem must be running.
class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False (with a message) when no window or no renderer can be made.
    bool Open(const WindowSettings& settings, PlatformLog& log);

    SDL_Window* Window() const { return m_window; }
    SDL_Renderer* Renderer() const { return m_renderer; }
    bool Accelerated() const { return m_accelerated; }
    const std::string& RendererName() const { return m_rendererName; }
    // Size in screen points (what mouse positions are measured in).
    void Size(int& width, int& height) const;

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    bool m_accelerated = false;
    std::string m_rendererName;
};

} // namespace platform
