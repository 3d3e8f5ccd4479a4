// Local notifications: the schedule replaced at every start, channels per entry, a due
// reminder shown once, the desktop's schedule file and what the inspector lists.
#include <gtest/gtest.h>

#include "game/shell/notifications/LocalNotificationSystem.h"
#include "services/notifications/FileNotifications.h"
#include "support/Harness.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

using game::LocalNotificationSystem;
using game::Notification;

namespace {

namespace fs = std::filesystem;

// Keeps the titles in the order shown and reports success each time. A reminder shown twice
// appears twice in the list, which is what the test of due reminders relies on.
struct Shown : services::INotificationPresenter {
    std::vector<std::string> titles;
    bool Show(const std::string& title, const std::string&) override {
        titles.push_back(title);
        return true;
    }
};

// A run of the game whose first scene holds the reminders `entries`.
struct GameRun {
    // The options keep plain pointers to the service and the store, so both must outlive the run.
    // Several runs given the same two objects act as restarts of one installed game.
    GameRun(std::vector<Notification> entries, services::INotificationService* service, engine::MemoryPreferences& store,
        int64_t utcTicks)
        : session(Options(service, store)) {
        // Set before the scene loads, because the component counts its days from the clock as it
        // finds it in its first frames.
        session.ManualClock()->SetUtcTicks(utcTicks);
        // The entries are captured by value: the session keeps this function after the
        // constructor's parameter is gone.
        session.Engine().Scenes().Register("Reminders", [entries](engine::Scene& scene, engine::Engine&) {
            scene.Root().CreateChild("LocalNotifications")->AddComponent<LocalNotificationSystem>()->notifications =
                entries;
        });
        EXPECT_TRUE(session.Load("Reminders"));
    }
    // Static because it runs in the initializer list, before the session exists.
    static runway::SessionOptions Options(services::INotificationService* service, engine::MemoryPreferences& store) {
        runway::SessionOptions o;
        o.notifications = service;
        o.preferences = &store;
        return o;
    }
    runway::GameSession session;
};

const int64_t Christmas = engine::DateTime::FromCivil(2026, 12, 25, 10, 0, 0).ticks;
// Title, body and days from the start. The titles spell the number of days, so a test can tell
// from a title when the reminder falls due.
const std::vector<Notification> ThreeEntries = {{"One", "b1", 1}, {"Three", "b3", 3}, {"Seven", "b7", 7}};

TEST(Notifications, EveryStartCancelsAllAndSchedulesEachEntryOnItsChannelOneAFrame) {
    engine::MemoryPreferences store;
    services::MemoryNotifications service;
    service.Schedule({"old", "Stale", "x", engine::DateTime::FromCivil(2027, 1, 1)});
    GameRun run(ThreeEntries, &service, store, Christmas);
    // The first frame cancels the stale one and schedules the first entry, and the next
    // at that frame's end; then one at the end of each frame.
    run.session.Step(1);
    EXPECT_EQ(service.cancelCount, 1);
    // Two, not three: the stale reminder is gone and the first two entries are in.
    EXPECT_EQ(service.Scheduled().size(), 2u);
    EXPECT_EQ(service.Scheduled()[0].title, "One");
    run.session.Step(1);
    ASSERT_EQ(service.Scheduled().size(), 3u);
    EXPECT_EQ(service.cancelCount, 1);
    const engine::DateTime start = run.session.Engine().Clock().Now();
    for (size_t i = 0; i < 3; ++i) {
        const auto& n = service.Scheduled()[i];
        // The number is the entry's place in the list, not its days: "Seven", the third entry,
        // goes out on channel_id2.
        EXPECT_EQ(n.channel, "channel_id" + std::to_string(i));
        EXPECT_EQ(n.title, ThreeEntries[i].title);
        // The same time of day, that many days after the start (give or take the frames).
        EXPECT_NEAR(n.fireAt.SecondsSince(start), ThreeEntries[i].daysFromNow * 86400.0, 1.0);
    }
    ASSERT_EQ(service.Channels().size(), 3u);
    EXPECT_EQ(service.Channels()[2], (services::NotificationChannel{"channel_id2", "Channel : 2", "Notification : 2", "high"}));
}

TEST(Notifications, AnEmptyListStillCancelsEverything) {
    engine::MemoryPreferences store;
    services::MemoryNotifications service;
    service.Schedule({"old", "Stale", "x", engine::DateTime::FromCivil(2027, 1, 1)});
    GameRun run({}, &service, store, Christmas);
    run.session.Step(2);
    // The cancelling must not depend on having something to schedule; otherwise emptying the list
    // would leave reminders of an earlier run in place.
    EXPECT_EQ(service.cancelCount, 1);
    EXPECT_TRUE(service.Scheduled().empty());
}

TEST(Notifications, AReminderThatFellDueIsShownOnceAtTheNextStartOrWhileTheGameRuns) {
    engine::MemoryPreferences store;
    Shown shown;
    services::MemoryNotifications service(&shown);
    {
        // The inner block ends the first session before the second begins, while the store and the
        // service live on with the schedule. Four frames are enough to schedule all three entries.
        GameRun first(ThreeEntries, &service, store, Christmas);
        first.session.Step(4);
    }
    // Two days later: "One" is due, the others are not.
    GameRun second(ThreeEntries, &service, store, Christmas + 2 * engine::DateTime::TicksPerDay);
    second.session.Step(4);
    // "One" fell due on the 26th and this run starts on the 27th, a day before "Three". It has to
    // be shown even though the start cancels the old schedule.
    EXPECT_EQ(shown.titles, std::vector<std::string>{"One"});
    // The new schedule holds the three again, none shown; the game keeps polling while it
    // runs, and a reminder is shown once however long it runs.
    second.session.ManualClock()->AdvanceSeconds(86400.0 + 60);
    second.session.Advance(LocalNotificationSystem::PollSeconds + 1);
    // Three more polling periods, in which the reminder already shown must not come up again.
    second.session.Advance(LocalNotificationSystem::PollSeconds * 3);
    EXPECT_EQ(shown.titles, (std::vector<std::string>{"One", "One"}));
}

TEST(Notifications, TheDesktopScheduleIsKeptInTheDataFolderAndListedByTheInspector) {
    const fs::path dir = fs::temp_directory_path() / ("runway-notify-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / services::FileNotifications::FileName;
    engine::MemoryPreferences store;
    {
        // No presenter is given, so this run only writes the schedule. Service and session both
        // end with the block, and what the reopened service lists can only come from the file.
        services::FileNotifications service(file, nullptr);
        GameRun run(ThreeEntries, &service, store, Christmas);
        run.session.Step(4);
    }
    services::FileNotifications reopened(file, nullptr);
    ASSERT_EQ(reopened.Scheduled().size(), 3u);
    EXPECT_EQ(reopened.Scheduled()[1].title, "Three");
    EXPECT_EQ(reopened.Channels().size(), 3u);

    const std::string out = (dir / "out.txt").string();
    const std::string cmd = std::string(RUNWAY_TOOLS_DIR) + "/runway-save --data-dir '" + dir.string() +
                            "' notifications > '" + out + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream printed(out);
    std::string line;
    std::getline(printed, line);
    // The first ten characters are the date and are checked apart from the rest. One day after the
    // start on 25 December gives 2026-12-26 at the same time of day.
    EXPECT_EQ(line.substr(10), "T10:00:00  channel_id0  due  One | b1");
    EXPECT_EQ(line.substr(0, 10), "2026-12-26");
    fs::remove_all(dir);
}

TEST(NotificationContent, TheShippedRemindersLoadAndBrokenOnesAreNamed) {
    std::vector<Notification> entries;
    std::string error;
    ASSERT_TRUE(game::LoadNotifications(std::string(RUNWAY_SOURCE_DIR) + "/assets", entries, error)) << error;
    EXPECT_FALSE(entries.empty());

    const fs::path dir = fs::temp_directory_path() / ("runway-notify-content-" + std::to_string(getpid()));
    fs::create_directories(dir / "data");
    // Each text has a single fault: a number of days below the range, an empty title, a missing
    // body. The message must name the file, the entry's index and the field.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Notifications": [{"title": "a", "body": "b", "daysFromNow": 0}]})",
         "notifications.json: Notifications[0].daysFromNow: expected a whole number from 1 to 365"},
        {R"({"Notifications": [{"title": "", "body": "b", "daysFromNow": 2}]})",
         "notifications.json: Notifications[0].title: expected a text, found \"\""},
        {R"({"Notifications": [{"title": "a", "daysFromNow": 2}]})", "notifications.json: Notifications[0].body: missing"},
    };
    for (const auto& [json, message] : cases) {
        // Opening the file again replaces the case before it, and the temporary stream closes at
        // the end of the statement, so the loader reads the complete text.
        std::ofstream(dir / "data" / "notifications.json") << json;
        EXPECT_FALSE(game::LoadNotifications(dir.string(), entries, error));
        EXPECT_EQ(error, message);
    }
    fs::remove_all(dir);
}

} // namespace
