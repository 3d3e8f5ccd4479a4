/*
 * Reduces mouse and touch to one pointer and passes typed text on. Handle turns each position into
 * layout space and feeds it to the engine's input. m_mouseDown and m_fingerDown record which
 * device holds the pointer; each press is refused while the other is held, so the two are never
 * both set.
 */
#include "platform/sdl2/SdlInput.h"

namespace platform {

void SdlInput::SetHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

bool SdlInput::Handle(const SDL_Event& e, engine::Input& input, int windowW, int windowH,
                      const ScreenMapping& box) {
    auto mouse = [&](int x, int y) { return WindowToLayout({float(x), float(y)}, windowW, windowH, box); };
    auto finger = [&](float x, float y) {
        // SDL gives finger positions as fractions of the window: 0.5 across a window 800 wide is
        // 400.
        return WindowToLayout({x * float(windowW), y * float(windowH)}, windowW, windowH, box);
    };
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || m_fingerDown)
            return false;
        m_mouseDown = true;
        input.FeedDown(mouse(e.button.x, e.button.y));
        return true;
    case SDL_MOUSEBUTTONUP:
        // A release counts only if its press was accepted, so the engine gets no up without a
        // down.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !m_mouseDown)
            return false;
        m_mouseDown = false;
        input.FeedUp(mouse(e.button.x, e.button.y));
        return true;
    case SDL_MOUSEMOTION:
        // Motion passes with no button held too, but not while a finger is the pointer.
        if (e.motion.which == SDL_TOUCH_MOUSEID || m_fingerDown) return false;
        input.FeedMove(mouse(e.motion.x, e.motion.y));
        return true;
    case SDL_FINGERDOWN:
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || m_fingerDown || m_mouseDown) return false;
        m_fingerDown = true;
        // Later motion and release must carry this id, so a second finger can neither drag nor
        // lift the pointer.
        m_finger = e.tfinger.fingerId;
        input.FeedDown(finger(e.tfinger.x, e.tfinger.y));
        return true;
    case SDL_FINGERMOTION:
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || !m_fingerDown || e.tfinger.fingerId != m_finger)
            return false;
        input.FeedMove(finger(e.tfinger.x, e.tfinger.y));
        return true;
    case SDL_FINGERUP:
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || !m_fingerDown || e.tfinger.fingerId != m_finger)
            return false;
        m_fingerDown = false;
        input.FeedUp(finger(e.tfinger.x, e.tfinger.y));
        return true;
    case SDL_TEXTINPUT:
        input.FeedText(e.text.text);
        return true;
    case SDL_KEYDOWN:
        if (e.key.keysym.sym != SDLK_BACKSPACE) return false;
        input.FeedBackspace();
        return true;
    default:
        return false;
    }
}

} // namespace platform
