#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The debug log. Game code writes plain texts at two levels. `enabled` is the global
// switch: while it is off nothing reaches the sinks (the splash scene turns it off for
// a release run). Sinks are called in the order they were added.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    void Info(const std::string& text) { Write(LogLevel::Info, text); }
    void Error(const std::string& text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, const std::string& text);

    bool enabled = true;

    // Returns an id for RemoveSink.
    int AddSink(Sink sink);
    void RemoveSink(int id);

private:
    struct Entry {
        int id;
        Sink sink;
    };
    std::vector<Entry> m_sinks;
    int m_nextId = 1;
};

// A sink that keeps every entry, for tests and the scenario runner.
class CapturingLogSink {
public:
    explicit CapturingLogSink(Log& log);
    ~CapturingLogSink();
    CapturingLogSink(const CapturingLogSink&) = delete;
    CapturingLogSink& operator=(const CapturingLogSink&) = delete;

    const std::vector<LogEntry>& Entries() const { return m_entries; }
    bool Contains(const std::string& text) const;
    void Clear() { m_entries.clear(); }

private:
    Log& m_log;
    int m_id;
    std::vector<LogEntry> m_entries;
};

// Writes entries to stderr ("[info] ..." / "[error] ...").
void AddConsoleSink(Log& log);

} // namespace engine
