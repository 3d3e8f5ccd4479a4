/*
 * Appends analytics events to a log file as JSON lines and reads them back. Both event methods
 * stamp the time and hand over to Append, which makes room if needed, mends an unfinished last
 * line and writes. Initialize has to run first when the log's folder may not exist, since opening
 * a file does not create its folder. Write failures do not throw; they are kept in m_error.
 */
#include "services/analytics/JsonLinesAnalytics.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace services {

namespace fs = std::filesystem;

JsonLinesAnalytics::JsonLinesAnalytics(fs::path file, std::function<std::string()> now, uint64_t capBytes)
    : m_file(std::move(file)), m_now(std::move(now)), m_cap(capBytes) {}

void JsonLinesAnalytics::Initialize() {
    // The error is not reported here: with no folder, the open in Append fails and sets m_error.
    std::error_code ec;
    if (m_file.has_parent_path()) fs::create_directories(m_file.parent_path(), ec);
}

void JsonLinesAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& name) {
    Append({m_now ? m_now() : "", "progression", ProgressionStatusName(status), name});
}

void JsonLinesAnalytics::NewDesignEvent(const std::string& identifier) {
    Append({m_now ? m_now() : "", "design", "", identifier});
}

std::string JsonLinesAnalytics::ToLine(const AnalyticsEvent& event) {
    nlohmann::ordered_json j;
    j["time"] = event.time;
    j["kind"] = event.kind;
    // Design events carry no status key; Read turns the absent key back into "", so an event
    // survives the round trip.
    if (!event.status.empty()) j["status"] = event.status;
    j["name"] = event.name;
    // Replaces bad UTF-8 rather than throwing: a name is the game's own text.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonLinesAnalytics::Append(AnalyticsEvent event) {
    std::string line = ToLine(event) + "\n";
    std::error_code ec;
    const uint64_t size = fs::exists(m_file, ec) ? fs::file_size(m_file, ec) : 0;
    // The `size > 0` test lets a line longer than the cap go into an empty file, where there is
    // nothing to drop.
    if (!ec && size > 0 && size + line.size() > m_cap) DropOlderHalf();
    // A file cut inside a line (a power loss) gets its next event on a fresh line.
    if (std::ifstream tail(m_file, std::ios::binary | std::ios::ate); tail && tail.tellg() > 0) {
        tail.seekg(-1, std::ios::end);
        // The added line break ends the cut line, so Read loses that one alone and not the new
        // event glued to it.
        if (tail.get() != '\n') line.insert(line.begin(), '\n');
    }
    std::FILE* out = std::fopen(m_file.c_str(), "ab");
    if (!out) {
        m_error = "cannot open " + m_file.string();
        return;
    }
    // Unbuffered, so the whole line reaches the file in one write.
    std::setvbuf(out, nullptr, _IONBF, 0);
    const bool ok = std::fwrite(line.data(), 1, line.size(), out) == line.size();
    m_error = ok && std::fclose(out) == 0 ? "" : "cannot write " + m_file.string();
}

void JsonLinesAnalytics::DropOlderHalf() {
    std::vector<std::string> lines;
    {
        std::ifstream in(m_file, std::ios::binary);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(line);
    }
    // Rounds down, so the newer part gets the odd line: of 5 lines the last 3 stay, and a single
    // line is kept.
    const size_t keepFrom = lines.size() / 2;
    const fs::path temp = m_file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        for (size_t i = keepFrom; i < lines.size(); ++i) out << lines[i] << '\n';
        if (!out) return;
    }
    std::error_code ec;
    fs::rename(temp, m_file, ec);
}

std::vector<AnalyticsEvent> JsonLinesAnalytics::Read(const fs::path& file) {
    std::vector<AnalyticsEvent> events;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        // With exceptions off, a malformed line comes back as a discarded value and is skipped.
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object()) continue;
        auto text = [&j](const char* key) {
            auto it = j.find(key);
            return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        AnalyticsEvent e{text("time"), text("kind"), text("status"), text("name")};
        if (e.kind.empty() || e.name.empty()) continue;
        events.push_back(std::move(e));
    }
    return events;
}

} // namespace services
