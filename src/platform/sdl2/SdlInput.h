#pragma once
#include "engine/input/Input.h"
#include "platform/sdl2/ScreenMapping.h"

#include <SDL.h>

namespace platform {

// Turns SDL's mouse, touch and keyboard events into the engine's primary pointer and
// typed text. One path per device: the hints (SetHints, before SDL_Init) stop SDL from
// making mouse events out of touches and touches out of clicks, and events that were
// made that way anyway are dropped, so a tap arrives exactly once.
//  - the left mouse button, or the first finger down (until it lifts), is the pointer;
//    other buttons and fingers are ignored;
//  - positions go through the window's screen mapping into layout space;
//  - SDL_TEXTINPUT text and the Backspace key go to the engine's text input.
class SdlInput {
public:
    static void SetHints();

    // Feeds one event; true when it was pointer or text input.
    // `windowW` x `windowH`: the window's size in points; `box`: its output's screen mapping.
    bool Handle(const SDL_Event& event, engine::Input& input, int windowW, int windowH, const ScreenMapping& box);

    bool PointerDown() const { return m_mouseDown || m_fingerDown; }

private:
    bool m_mouseDown = false;
    bool m_fingerDown = false;
    SDL_FingerID m_finger = 0;
};

} // namespace platform
