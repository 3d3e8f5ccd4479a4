/*
 * Turns SDL events into three separate flags, any one of which means paused. A pause therefore
 * ends only when its last cause is gone.
 */
#include "platform/sdl2/PauseTracker.h"

namespace platform {

bool PauseTracker::Handle(const SDL_Event& e) {
    const bool before = Paused();
    if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            m_minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            m_minimised = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m_unfocused = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            m_unfocused = false;
            break;
        default:
            break;
        }
    } else if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERBACKGROUND) {
        m_background = true;
    } else if (e.type == SDL_APP_WILLENTERFOREGROUND || e.type == SDL_APP_DIDENTERFOREGROUND) {
        m_background = false;
    }
    // Reports changes of the whole, not of one flag: minimising a focused window returns true, and
    // the focus loss that follows returns false.
    return Paused() != before;
}

} // namespace platform
