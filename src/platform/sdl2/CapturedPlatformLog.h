/*
 * Puts itself in a PlatformLog as its sink, so lines written from then on land in one of three
 * lists by level, in the order they came, and can be searched by substring.
 */
#pragma once
#include "platform/sdl2/PlatformLog.h"

#include <string>
#include <vector>

namespace platform {

// Keeps every line a PlatformLog writes (Info included), for tests.
struct CapturedPlatformLog {
    // The sink holds this object's address, so the object must stay where it is and outlive the
    // log's writes. `verbose` goes on because the log drops Info lines before they reach a sink.
    explicit CapturedPlatformLog(PlatformLog& log) {
        log.verbose = true;
        log.SetSink([this](PlatformLog::Level level, const std::string& text) {
            (level == PlatformLog::Level::Error     ? errors
             : level == PlatformLog::Level::Warning ? warnings
                                                    : infos)
                .push_back(text);
        });
    }
    static bool Contains(const std::vector<std::string>& lines, const std::string& part) {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    bool ErrorContains(const std::string& part) const { return Contains(errors, part); }
    std::vector<std::string> errors, warnings, infos;
};

} // namespace platform
