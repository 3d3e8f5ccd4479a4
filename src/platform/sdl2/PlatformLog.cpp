/*
 * Filters out Info lines unless `verbose` is set, then hands the text to the sink or, without one,
 * to stderr with a tag.
 */
#include "platform/sdl2/PlatformLog.h"

#include <cstdio>

namespace platform {

void PlatformLog::Write(Level level, const std::string& text) {
    if (level == Level::Info && !verbose) return;
    if (m_sink) {
        m_sink(level, text);
        return;
    }
    const char* tag = level == Level::Error ? "[error]" : level == Level::Warning ? "[warning]" : "[info]";
    std::fprintf(stderr, "%s %s\n", tag, text.c_str());
}

} // namespace platform
