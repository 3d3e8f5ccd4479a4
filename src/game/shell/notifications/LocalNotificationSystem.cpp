/*
 * Loads the reminder entries from JSON and turns them into scheduled notifications of the bound
 * service. Awake keeps the node across scenes, Start launches the schedule routine, and that
 * routine starts the polling one when it has finished. The list has to be filled before the
 * schedule routine runs, because it goes through the entries only once.
 */
#include "game/shell/notifications/LocalNotificationSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "game/content/ContentReader.h"
#include "services/notifications/NotificationService.h"

#include <filesystem>

namespace game {

void LocalNotificationSystem::Awake() {
    GetEngine().DontDestroyOnLoad(GetNode());
}

void LocalNotificationSystem::Start() {
    StartRoutine("Schedule", ScheduleRoutine());
}

engine::Routine LocalNotificationSystem::ScheduleRoutine() {
    services::INotificationService* service = s_service;
    // Polling is started at the end of this routine, so without a service here it doesn't run
    // either.
    if (!service) co_return;
    // What fell due while the game was closed is shown before the schedule is replaced.
    service->DeliverDue(GetEngine().Clock().Now());
    // Clears what earlier starts scheduled, so reminders don't pile up from run to run.
    service->CancelAll();
    for (size_t i = 0; i < notifications.size(); ++i) {
        const std::string index = std::to_string(i);
        service->RegisterChannel({"channel_id" + index, "Channel : " + index, "Notification : " + index, "high"});
        const Notification& entry = notifications[i];
        services::ScheduledNotification scheduled;
        scheduled.channel = "channel_id" + index;
        scheduled.title = entry.title;
        scheduled.body = entry.body;
        // Counted from now in days of 86400 s: 2 days gives 172800 s.
        scheduled.fireAt = GetEngine().Clock().Now().AddSeconds(double(entry.daysFromNow) * 86400.0);
        service->Schedule(scheduled);
        co_await engine::EndOfFrame{};
    }
    StartRoutine("Poll", PollRoutine());
}

engine::Routine LocalNotificationSystem::PollRoutine() {
    for (;;) {
        co_await engine::WaitRealtime{PollSeconds};
        // The service is read again on each pass because BindService may have replaced or cleared
        // it during the wait.
        if (s_service) s_service->DeliverDue(GetEngine().Clock().Now());
    }
}

bool LoadNotifications(const std::string& assetsDir, std::vector<Notification>& out, std::string& error) {
    out.clear();
    const std::string label = "notifications.json";
    content::ParseResult parsed =
        content::ReadContentFile(std::filesystem::path(assetsDir) / "data" / "notifications.json", label);
    if (!parsed.ok) {
        error = parsed.error;
        return false;
    }
    content::FieldReader r(label);
    // Entries are collected here and moved to the output only when the whole file is valid; one
    // bad entry leaves the caller with an empty list.
    std::vector<Notification> entries;
    if (r.ExpectObject(parsed.value, "", "an object {\"Notifications\": [...]}")) {
        r.OnlyFields(parsed.value, "", {"Notifications"});
        if (const content::Json* list = r.Array(parsed.value, "", "Notifications")) {
            for (size_t i = 0; i < list->size() && !r.Failed(); ++i) {
                const std::string path = content::FieldReader::Index("Notifications", i);
                const content::Json& e = (*list)[i];
                if (!r.ExpectObject(e, path, "a notification {\"title\", \"body\", \"daysFromNow\"}")) break;
                r.OnlyFields(e, path, {"title", "body", "daysFromNow"});
                Notification n;
                n.title = r.Text(e, path, "title", true);
                n.body = r.Text(e, path, "body", true);
                // A reminder a year or more away would never be seen.
                n.daysFromNow = r.Int(e, path, "daysFromNow", 1, true, 1, 365);
                // The Failed test comes first so that an earlier fault, which may also leave a
                // text empty, keeps its own message.
                if (!r.Failed() && (n.title.empty() || n.body.empty()))
                    r.Fail(content::FieldReader::Join(path, n.title.empty() ? "title" : "body"), "expected a text, found \"\"");
                entries.push_back(std::move(n));
            }
        }
    }
    if (r.Failed()) {
        error = r.Error();
        return false;
    }
    out = std::move(entries);
    return true;
}

} // namespace game
