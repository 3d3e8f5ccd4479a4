/*
 * Shows desktop notifications through libnotify. The constructor's outcome, kept in m_ready,
 * decides whether Show tries at all and whether the destructor has anything to shut down.
 */
#include "platform/os/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <cstdio>
#include <cstdlib>

namespace platform {

DesktopNotifier::DesktopNotifier() {
    // With no session bus there is no one to show anything: do not try to start one.
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) m_ready = notify_init("Runway Duel");
}

DesktopNotifier::~DesktopNotifier() {
    if (m_ready) notify_uninit();
}

bool DesktopNotifier::Show(const std::string& title, const std::string& body) {
    // Prints only the first failure of this object's life, but returns false each time.
    auto report = [this](const char* why) {
        if (!m_reported) std::fprintf(stderr, "runway: a reminder could not be shown: %s\n", why);
        m_reported = true;
        return false;
    };
    if (!m_ready) return report("no desktop notification service");
    NotifyNotification* n = notify_notification_new(title.c_str(), body.c_str(), nullptr);
    GError* error = nullptr;
    const bool shown = notify_notification_show(n, &error);
    g_object_unref(G_OBJECT(n));
    if (!shown) {
        report(error ? error->message : "the notification service refused it");
        // The error belongs to this function, and its message must be printed before it is freed.
        if (error) g_error_free(error);
    }
    return shown;
}

} // namespace platform
