/*
 * Hands each log entry synchronously to a list of callbacks keyed by id; the capturing and console
 * sinks register through the same AddSink.
 */
#include "engine/services/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void Log::Write(LogLevel level, const std::string& text) {
    if (!enabled) return;
    // Copy so that a sink may add or remove sinks while we call them.
    auto sinks = m_sinks;
    // A sink removed during this loop still gets this entry; one added gets only later ones.
    for (auto& e : sinks) e.sink(LogEntry{level, text});
}

int Log::AddSink(Sink sink) {
    m_sinks.push_back({m_nextId, std::move(sink)});
    return m_nextId++;
}

// An unknown or already removed id changes nothing.
void Log::RemoveSink(int id) {
    std::erase_if(m_sinks, [id](const Entry& e) { return e.id == id; });
}

CapturingLogSink::CapturingLogSink(Log& log)
    : m_log(log), m_id(log.AddSink([this](const LogEntry& e) { m_entries.push_back(e); })) {}

// The registered lambda holds `this`, so it must go before m_entries does; the log must outlive
// this object.
CapturingLogSink::~CapturingLogSink() { m_log.RemoveSink(m_id); }

bool CapturingLogSink::Contains(const std::string& text) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const LogEntry& e) { return e.text.find(text) != std::string::npos; });
}

// The id is dropped, so the sink stays for the log's life; a second call prints entries twice.
void AddConsoleSink(Log& log) {
    log.AddSink([](const LogEntry& e) {
        std::fprintf(stderr, "[%s] %s\n", e.level == LogLevel::Info ? "info" : "error", e.text.c_str());
    });
}

} // namespace engine
