#pragma once
#include <functional>
#include <string>

namespace platform {

// Messages of the platform layer (missing or broken files, no audio device, which
// renderer runs). They go to stderr whatever the game does with its own debug log (the
// splash scene switches that off), and tests can capture them instead.
//   Info     details for developers; written only when `verbose`
//   Warning  the game goes on in a lesser way (no audio device: silent); always written
//   Error    a file or feature is missing or broken; always written
class PlatformLog {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level level, const std::string& text)>;

    void Info(const std::string& text) { Write(Level::Info, text); }
    void Warning(const std::string& text) { Write(Level::Warning, text); }
    void Error(const std::string& text) { Write(Level::Error, text); }

    // Replaces the destination; null restores stderr.
    void SetSink(Sink sink) { m_sink = std::move(sink); }
    bool verbose = false;

private:
    void Write(Level level, const std::string& text);
    Sink m_sink;
};

} // namespace platform
