#pragma once
#include "services/notifications/NotificationService.h"

#include <filesystem>
#include <string>

namespace services {

// The desktop's local notifications: the channels and the schedule kept in the data
// folder ("notifications.json"), so that `runway-save notifications` lists them and a
// notification due while the game was closed is shown at the next start, once.
// Saved whole after every change through a temporary file and a rename, so a killed
// process leaves the old schedule or the new one.
class FileNotifications final : public MemoryNotifications {
public:
    static constexpr const char* FileName = "notifications.json";

    FileNotifications(std::filesystem::path file, INotificationPresenter* presenter);

    const std::string& LastError() const { return m_error; }

    // Reads a saved schedule; an unreadable or missing file reads as empty (`error` says why).
    static bool Read(const std::filesystem::path& file, std::vector<NotificationChannel>& channels,
                     std::vector<ScheduledNotification>& scheduled, std::string* error = nullptr);

protected:
    void Changed() override;

private:
    std::filesystem::path m_file;
    std::string m_error;
};

} // namespace services
