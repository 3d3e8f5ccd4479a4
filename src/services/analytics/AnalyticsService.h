#pragma once
#include <string>
#include <vector>

namespace services {

enum class ProgressionStatus { Start, Complete, Fail };
const char* ProgressionStatusName(ProgressionStatus status); // "start", "complete", "fail"

// What the game tells its analytics: level starts, completions and failures under one
// name, and single named design events. A device build plugs its vendor's client in here.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void Initialize() = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& name) = 0;
    virtual void NewDesignEvent(const std::string& identifier) = 0;
};

// One recorded event, as the log keeps it.
struct AnalyticsEvent {
    std::string time;   // local ISO time
    std::string kind;   // "progression" or "design"
    std::string status; // "start", "complete", "fail"; "" for design events
    std::string name;   // the progression name or the design identifier
    bool operator==(const AnalyticsEvent&) const = default;
};

// Keeps the events in memory (tests, headless runs).
class RecordingAnalytics final : public IAnalyticsService {
public:
    void Initialize() override { ++initialized; }
    void NewProgressionEvent(ProgressionStatus status, const std::string& name) override {
        events.push_back({"", "progression", ProgressionStatusName(status), name});
    }
    void NewDesignEvent(const std::string& identifier) override {
        events.push_back({"", "design", "", identifier});
    }
    int initialized = 0;
    std::vector<AnalyticsEvent> events;
};

} // namespace services
