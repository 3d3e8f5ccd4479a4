/*
 * Holds channels and scheduled notifications in memory and passes due ones to the presenter. Every
 * method that alters the lists ends in Changed, the hook through which a derived class saves them.
 */
#include "services/notifications/NotificationService.h"

#include <algorithm>

namespace services {

void MemoryNotifications::CancelAll() {
    m_scheduled.clear();
    ++cancelCount;
    Changed();
}

void MemoryNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto it = std::find_if(m_channels.begin(), m_channels.end(), [&](const auto& c) { return c.id == channel.id; });
    if (it != m_channels.end())
        *it = channel;
    else
        m_channels.push_back(channel);
    Changed();
}

void MemoryNotifications::Schedule(const ScheduledNotification& notification) {
    m_scheduled.push_back(notification);
    // A caller's `shown` flag is ignored, or a reused notification would never be delivered.
    m_scheduled.back().shown = false;
    Changed();
}

int MemoryNotifications::DeliverDue(const engine::DateTime& now) {
    int delivered = 0;
    for (auto& n : m_scheduled) {
        if (n.shown || n.fireAt.ticks > now.ticks) continue;
        // Marked shown even when no presenter could show it: a notification is offered
        // once, as a phone would.
        n.shown = true;
        if (m_presenter) m_presenter->Show(n.title, n.body);
        ++delivered;
    }
    // Polling with nothing due causes no save.
    if (delivered) Changed();
    return delivered;
}

} // namespace services
