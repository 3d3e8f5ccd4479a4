#pragma once
#include <SDL.h>

namespace platform {

// Whether the application counts as paused: its window minimised or hidden, without the
// focus, or the system sent it to the background. Fed with every SDL event.
class PauseTracker {
public:
    // True when the paused state changed with this event.
    bool Handle(const SDL_Event& event);
    bool Paused() const { return m_minimised || m_unfocused || m_background; }

private:
    bool m_minimised = false, m_unfocused = false, m_background = false;
};

} // namespace platform
