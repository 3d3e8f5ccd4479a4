#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace services {
class INotificationService;
}

namespace game {

// One reminder: shown `daysFromNow` days after the latest start, at the same time of day.
struct Notification {
    std::string title;
    std::string body;
    int daysFromNow = 1;
};

// Replaces the reminder schedule once per start: on its first frame it cancels every
// notification of the game, then registers channel "channel_id<i>" for entry i and
// schedules the entry on it, one entry a frame. Its node lives for the whole run and
// hands what falls due to the device every `PollSeconds` (a phone's system would do it
// by itself; the desktop's stand-in needs asking).
class LocalNotificationSystem : public engine::Component {
public:
    std::vector<Notification> notifications;
    static constexpr float PollSeconds = 30;

    static void BindService(services::INotificationService* service) { s_service = service; }
    static services::INotificationService* Service() { return s_service; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine ScheduleRoutine();
    engine::Routine PollRoutine();
    static inline services::INotificationService* s_service = nullptr;
    // Each session binds its own service; none is left bound once it ends.
    static inline engine::ResetHook ServiceReset{[] { BindService(nullptr); }, [] { return !s_service; }};
};

// The entries of assets/data/notifications.json:
//   {"Notifications": [{"title": "...", "body": "...", "daysFromNow": 1}, ...]}
// False with a message naming the file and the field on a fault.
bool LoadNotifications(const std::string& assetsDir, std::vector<Notification>& out, std::string& error);

} // namespace game
