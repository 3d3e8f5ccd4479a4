/*
 * Prints two files of the data folder as text, one line per record. Both commands first resolve
 * the folder, then read their file through the service class that also supplies its name, and
 * return a process exit code. Records go to stdout while notices and errors go to stderr, so piped
 * output holds records only.
 */
#include "DataFolderFiles.h"

#include <iostream>

#include "engine/prefs/DataDir.h"
#include "platform/os/DataDirEnvironment.h"
#include "services/analytics/JsonLinesAnalytics.h"
#include "services/notifications/FileNotifications.h"

namespace savetool {

namespace {
bool Folder(const std::string& dataDir, std::filesystem::path& out) {
    const auto dir = platform::ResolveDataDir(dataDir);
    if (dir.path.empty()) {
        std::cerr << "runway-save: " << dir.error << "\n";
        return false;
    }
    out = dir.path;
    return true;
}
} // namespace

int PrintEvents(const std::string& dataDir) {
    std::filesystem::path dir;
    if (!Folder(dataDir, dir)) return 1;
    const auto file = dir / services::JsonLinesAnalytics::FileName;
    const auto events = services::JsonLinesAnalytics::Read(file);
    // An empty result is only a notice: the loop prints nothing and the exit code stays 0.
    if (events.empty()) std::cerr << "runway-save: no analytics events in " << file.string() << "\n";
    for (const auto& e : events)
        std::cout << e.time << "  " << e.kind << "  " << (e.status.empty() ? "" : e.status + "  ") << e.name << "\n";
    return 0;
}

int PrintNotifications(const std::string& dataDir) {
    std::filesystem::path dir;
    if (!Folder(dataDir, dir)) return 1;
    const auto file = dir / services::FileNotifications::FileName;
    std::vector<services::NotificationChannel> channels;
    std::vector<services::ScheduledNotification> scheduled;
    std::string error;
    // Unlike an empty schedule, a failed read ends with exit code 1.
    if (!services::FileNotifications::Read(file, channels, scheduled, &error)) {
        std::cerr << "runway-save: " << error << "\n";
        return 1;
    }
    if (scheduled.empty()) std::cerr << "runway-save: nothing scheduled in " << file.string() << "\n";
    // The first 19 characters are YYYY-MM-DDTHH:MM:SS (10 + 1 + 8), which drops the fraction of a
    // second.
    for (const auto& n : scheduled)
        std::cout << n.fireAt.ToIsoString().substr(0, 19) << "  " << n.channel << "  " << (n.shown ? "shown" : "due")
                  << "  " << n.title << " | " << n.body << "\n";
    return 0;
}

} // namespace savetool
