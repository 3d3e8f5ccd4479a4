#pragma once
#include "services/analytics/AnalyticsService.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace services {

// The desktop's analytics: every event appended as one JSON line to a file in the data
// folder ("analytics.jsonl"):
//   {"time":"2026-12-25T10:30:00","kind":"progression","status":"start","name":"mode_0_levelStart_0_singple_player"}
//
// Whole lines only: each line goes to the file in one write, so a killed process leaves
// every line it wrote whole (a line cut by a power loss is skipped on reading, and the
// next event starts on a fresh line). The file is capped: when the next line would pass
// `capBytes`, the older half of the lines is dropped (the newer half is written to a
// temporary file that replaces the log, so a kill there loses nothing either).
class JsonLinesAnalytics final : public IAnalyticsService {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr uint64_t DefaultCapBytes = 1 << 20;

    // `now` gives the local time of each event ("YYYY-MM-DDTHH:MM:SS.fffffff").
    JsonLinesAnalytics(std::filesystem::path file, std::function<std::string()> now,
                       uint64_t capBytes = DefaultCapBytes);

    void Initialize() override;
    void NewProgressionEvent(ProgressionStatus status, const std::string& name) override;
    void NewDesignEvent(const std::string& identifier) override;

    // The last write's failure ("" when it went through).
    const std::string& LastError() const { return m_error; }

    // Reads a log: every whole, well-formed line, oldest first.
    static std::vector<AnalyticsEvent> Read(const std::filesystem::path& file);
    static std::string ToLine(const AnalyticsEvent& event);

private:
    void Append(AnalyticsEvent event);
    void DropOlderHalf();
    std::filesystem::path m_file;
    std::function<std::string()> m_now;
    uint64_t m_cap;
    std::string m_error;
};

} // namespace services
