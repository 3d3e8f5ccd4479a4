#pragma once
#include "platform/sdl2/PlatformLog.h"

#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace platform {

// Frames of a running engine drawn offscreen on demand, each written as a PNG: the same
// dummy video driver, software renderer, fonts and art as a screenshot run, but any
// number of pictures from one run, taken whenever the caller has played the game to the
// state it wants. While it lives the engine measures text with SDL's fonts (as a window
// would), so the layout matches the pixels; the engine gets its own measurer back when
// it goes. Main thread; one at a time, and not beside an SdlRunner.
class OffscreenFrames {
public:
    OffscreenFrames(engine::Engine& engine, const std::string& assetsDir, int width, int height,
                    PlatformLog& log);
    ~OffscreenFrames();
    OffscreenFrames(const OffscreenFrames&) = delete;
    OffscreenFrames& operator=(const OffscreenFrames&) = delete;

    // False when SDL, the fonts or the renderer could not start (the log says why).
    bool Ok() const;

    // Runs one engine frame of `seconds`, draws it and writes it to `path`. The caller
    // moves its clock first, as it would for any frame. False with `error` set when the
    // picture could not be written.
    bool Capture(float seconds, const std::string& path, std::string* error = nullptr);

private:
    struct Parts;
    engine::Engine& m_engine;
    std::unique_ptr<Parts> m_parts;
};

} // namespace platform
