/*
 * Keeps the in-memory notification lists in step with a JSON file. The constructor fills the base
 * class's lists through Read, and from then on the base class calls Changed after each change,
 * which writes both lists out again in full. Read is static, so a saved schedule can be inspected
 * without building the service. Failures end up as text in m_error and do not stop the in-memory
 * service.
 */
#include "services/notifications/FileNotifications.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace services {

namespace fs = std::filesystem;
using Json = nlohmann::json;

FileNotifications::FileNotifications(fs::path file, INotificationPresenter* presenter)
    : MemoryNotifications(presenter), m_file(std::move(file)) {
    // Fills the inherited lists directly and not through Schedule, which would clear the `shown`
    // flags and save after every entry.
    Read(m_file, m_channels, m_scheduled, &m_error);
}

bool FileNotifications::Read(const fs::path& file, std::vector<NotificationChannel>& channels,
                             std::vector<ScheduledNotification>& scheduled, std::string* error) {
    channels.clear();
    scheduled.clear();
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened counts as success and leaves `error` untouched.
    if (!in) return true; // nothing scheduled yet
    std::stringstream text;
    text << in.rdbuf();
    const Json j = Json::parse(text.str(), nullptr, false);
    // Empties both lists, so a fault halfway through never hands the caller part of a schedule.
    auto fail = [&](const std::string& why) {
        if (error) *error = file.string() + ": " + why;
        channels.clear();
        scheduled.clear();
        return false;
    };
    if (j.is_discarded() || !j.is_object()) return fail("not a schedule");
    auto text_of = [](const Json& o, const char* key) {
        auto it = o.find(key);
        return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    if (auto it = j.find("channels"); it != j.end() && it->is_array())
        for (const Json& c : *it)
            if (c.is_object())
                channels.push_back({text_of(c, "id"), text_of(c, "name"), text_of(c, "description"),
                                    text_of(c, "importance")});
    if (auto it = j.find("scheduled"); it != j.end() && it->is_array())
        for (const Json& n : *it) {
            if (!n.is_object()) continue;
            engine::DateTime at;
            // A bad time rejects the whole file, unlike an entry that is not an object, which is
            // just skipped.
            if (!engine::DateTime::ParseIso(text_of(n, "fireAt"), at, engine::DateTimeKind::Local))
                return fail("a notification without a valid fireAt");
            // Anything but a JSON true counts as not shown, so such an entry is still offered once
            // it is due.
            const auto shown = n.find("shown");
            scheduled.push_back({text_of(n, "channel"), text_of(n, "title"), text_of(n, "body"), at,
                                 shown != n.end() && shown->is_boolean() && shown->get<bool>()});
        }
    return true;
}

void FileNotifications::Changed() {
    Json j;
    j["channels"] = Json::array();
    for (const auto& c : m_channels)
        j["channels"].push_back(
            {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    j["scheduled"] = Json::array();
    for (const auto& n : m_scheduled)
        j["scheduled"].push_back({{"channel", n.channel},
                                  {"title", n.title},
                                  {"body", n.body},
                                  {"fireAt", n.fireAt.ToIsoString()},
                                  {"shown", n.shown}});
    // A failure to create the folder is not checked here; it surfaces when the temporary file
    // cannot be opened.
    std::error_code ec;
    if (m_file.has_parent_path()) fs::create_directories(m_file.parent_path(), ec);
    const fs::path temp = m_file.string() + ".tmp";
    {
        // The inner block closes the stream, and so flushes it, before the rename puts the file in
        // place.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << j.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
        if (!out) {
            m_error = "cannot write " + temp.string();
            return;
        }
    }
    fs::rename(temp, m_file, ec);
    m_error = ec ? "cannot replace " + m_file.string() + ": " + ec.message() : "";
}

} // namespace services
