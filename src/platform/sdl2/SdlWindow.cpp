/*
 * Opens the window and gives it a renderer, trying the accelerated one first unless software is
 * asked for, and the software one when that yields nothing. Success or failure goes to the log,
 * and the two SDL handles stay with the object until its destructor runs.
 */
#include "platform/sdl2/SdlWindow.h"

namespace platform {

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it is destroyed first. Either handle may be null
    // after a failed Open.
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
}

bool SdlWindow::Open(const WindowSettings& settings, PlatformLog& log) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    m_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                settings.width, settings.height, flags);
    if (!m_window) {
        log.Error(std::string("window: cannot open one: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(m_window, 90, 160);
    if (!settings.software) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        m_renderer = SDL_CreateRenderer(m_window, -1, rflags);
        if (!m_renderer)
            log.Info(std::string("window: no accelerated renderer (") + SDL_GetError() + "); using software");
    }
    // A null renderer here means software was requested or the accelerated attempt failed.
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer) {
        log.Error(std::string("window: no renderer: ") + SDL_GetError());
        // The window stays in m_window and is freed by the destructor.
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_renderer, &info) == 0) {
        m_rendererName = info.name ? info.name : "";
        m_accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    }
    log.Info("window: " + std::to_string(settings.width) + " x " + std::to_string(settings.height) +
             ", renderer " + m_rendererName + (m_accelerated ? " (accelerated)" : " (software)"));
    return true;
}

void SdlWindow::Size(int& width, int& height) const {
    // Without a window the caller reads 0 x 0.
    width = height = 0;
    if (m_window) SDL_GetWindowSize(m_window, &width, &height);
}

} // namespace platform
