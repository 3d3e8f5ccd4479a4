#pragma once
#include <deque>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// The primary pointer (mouse or first touch), in layout space (see DrawList.h).
// Backends feed raw events before a frame; the engine turns them into one transition a
// frame at most, so a press and release that arrive between two frames still make a
// press frame and a release frame (a quick tap is never lost).
class Input {
public:
    // --- read by the game during a frame ---
    bool PointerPressedThisFrame() const { return m_pressed; }
    bool PointerHeld() const { return m_held; }
    bool PointerReleasedThisFrame() const { return m_released; }
    Vec2 PointerPosition() const { return m_position; }
    // Movement since the previous frame.
    Vec2 PointerDelta() const { return m_delta; }

    // --- fed by a backend or a test ---
    void FeedMove(Vec2 position);
    void FeedDown(Vec2 position);
    void FeedUp(Vec2 position);

    // Text typed this frame (UTF-8), for the focused input field; backspaces counted apart.
    void FeedText(const std::string& utf8) { m_textPending += utf8; }
    void FeedBackspace() { ++m_backspacePending; }
    const std::string& TextThisFrame() const { return m_text; }
    int BackspacesThisFrame() const { return m_backspaces; }

    // Called by the engine at the start of each frame.
    void BeginFrame();

private:
    struct Event {
        enum Kind { Down, Up } kind;
        Vec2 position;
    };
    std::deque<Event> m_events;
    Vec2 m_position{};
    Vec2 m_lastPosition{};
    Vec2 m_pendingPosition{};
    Vec2 m_delta{};
    bool m_pressed = false, m_held = false, m_released = false;
    std::string m_text, m_textPending;
    int m_backspaces = 0, m_backspacePending = 0;
};

} // namespace engine
