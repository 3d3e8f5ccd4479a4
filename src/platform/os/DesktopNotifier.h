#pragma once
#include "services/notifications/NotificationService.h"

#include <string>

namespace platform {

// Shows a notification through the desktop's notification service (libnotify over the
// session bus). Without a session bus or a notification daemon, Show fails and says why
// once on standard error; the game goes on.
class DesktopNotifier final : public services::INotificationPresenter {
public:
    DesktopNotifier();
    ~DesktopNotifier() override;
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    bool Show(const std::string& title, const std::string& body) override;

private:
    bool m_ready = false;
    bool m_reported = false;
};

} // namespace platform
