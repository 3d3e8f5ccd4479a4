#pragma once
// The fonts the game draws with, so a layout check measures text as the window shows it.
// RUNWAY_SOURCE_DIR is defined for every test executable.
#include "platform/sdl2/SdlFonts.h"
#include "platform/sdl2/SdlTextMeasurer.h"

namespace runway::testing {

// Null when the DejaVu fonts are missing.
inline platform::SdlFonts* GameFonts() {
    static platform::SdlFonts fonts;
    static platform::PlatformLog log;
    static const bool open = fonts.Open(RUNWAY_SOURCE_DIR "/assets", log);
    return open ? &fonts : nullptr;
}

} // namespace runway::testing
