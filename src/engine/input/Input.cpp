/*
 * Queues presses and releases and plays back at most one per BeginFrame, which sets that frame's
 * pressed, held and released flags, position and delta.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::FeedMove(Vec2 position) {
    if (m_events.empty())
        m_pendingPosition = position;
    else
        m_events.back().position = position;  // moves after a queued press belong to it
}

void Input::FeedDown(Vec2 position) { m_events.push_back({Event::Down, position}); }
void Input::FeedUp(Vec2 position) { m_events.push_back({Event::Up, position}); }

void Input::BeginFrame() {
    m_pressed = m_released = false;
    m_lastPosition = m_position;
    if (!m_events.empty()) {
        const Event e = m_events.front();
        m_events.pop_front();
        m_position = e.position;
        // A Down while held, or an Up while not, still uses up its frame and moves the pointer.
        if (e.kind == Event::Down && !m_held) {
            m_pressed = m_held = true;
        } else if (e.kind == Event::Up && m_held) {
            m_released = true;
            m_held = false;
        }
        // Once the queue drains, the pointer rests where the last event left it; otherwise the
        // next idle frame would jump back to an older move.
        m_pendingPosition = m_events.empty() ? m_position : m_pendingPosition;
    } else {
        m_position = m_pendingPosition;
    }
    m_delta = m_position - m_lastPosition;
    m_text = std::move(m_textPending);
    m_textPending.clear();
    m_backspaces = m_backspacePending;
    m_backspacePending = 0;
}

} // namespace engine
