#pragma once
#include "engine/services/DateTime.h"

#include <string>
#include <vector>

namespace services {

struct NotificationChannel {
    std::string id, name, description;
    std::string importance = "high";
    bool operator==(const NotificationChannel&) const = default;
};

struct ScheduledNotification {
    std::string channel, title, body;
    engine::DateTime fireAt; // local time
    bool shown = false;
    bool operator==(const ScheduledNotification&) const = default;
};

// Shows one notification to the person at the device (the desktop's notification
// service, or a recorder in tests). False when it could not be shown.
class INotificationPresenter {
public:
    virtual ~INotificationPresenter() = default;
    virtual bool Show(const std::string& title, const std::string& body) = 0;
};

// The device's local notifications as the game uses them. A phone's system delivers
// scheduled notifications by itself; the desktop's stand-in delivers what is due when
// asked (DeliverDue), at a start and while the game runs.
class INotificationService {
public:
    virtual ~INotificationService() = default;
    // Cancels every scheduled and shown notification of the game.
    virtual void CancelAll() = 0;
    // Registers the channel, or updates the one with its id.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const ScheduledNotification& notification) = 0;
    // Shows every notification due by `now` and not yet shown, once each; returns how many.
    virtual int DeliverDue(const engine::DateTime& now) { (void)now; return 0; }
};

// Keeps the schedule in memory and delivers to a presenter (tests, headless runs), and
// is the whole logic of the file-backed service below.
class MemoryNotifications : public INotificationService {
public:
    explicit MemoryNotifications(INotificationPresenter* presenter = nullptr) : m_presenter(presenter) {}

    void CancelAll() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const ScheduledNotification& notification) override;
    int DeliverDue(const engine::DateTime& now) override;

    const std::vector<NotificationChannel>& Channels() const { return m_channels; }
    const std::vector<ScheduledNotification>& Scheduled() const { return m_scheduled; }
    int cancelCount = 0;

protected:
    // After every change; the file-backed service saves there.
    virtual void Changed() {}
    std::vector<NotificationChannel> m_channels;
    std::vector<ScheduledNotification> m_scheduled;

private:
    INotificationPresenter* m_presenter;
};

} // namespace services
