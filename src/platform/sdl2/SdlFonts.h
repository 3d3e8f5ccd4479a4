#pragma once
#include "platform/sdl2/PlatformLog.h"

#include <list>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform {

// The game's two faces, DejaVu Sans and DejaVu Sans Bold, held in memory and opened at
// the pixel sizes asked for. Sizes are em sizes in pixels (a 40 px font is 40 px per em).
// Every size uses light subpixel hinting, under which widths grow in proportion to the
// size, so a text measured at one size predicts its width at another.
class SdlFonts {
public:
    SdlFonts() = default;
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // Looks in `assetsDir`/fonts, then in the system's DejaVu folder. False when the
    // regular face is missing or broken (the message names every path tried): the game
    // cannot show text without it. A missing bold face is reported and the regular one
    // stands in for it.
    bool Open(const std::string& assetsDir, PlatformLog& log);
    bool IsOpen() const { return !m_regular.empty(); }

    // The face at `pixelSize` (clamped to 1..1000); null before Open. Kept open, at most
    // `MaxOpenSizes` per face: the least recently used closes first, so use the pointer at
    // once and ask again next time.
    TTF_Font* Get(int pixelSize, bool bold);
    static constexpr int MaxOpenSizes = 24;

    const std::string& RegularFile() const { return m_regularFile; }
    const std::string& BoldFile() const { return m_boldFile; }

    // Where a face is looked for, in order.
    static std::vector<std::string> Candidates(const std::string& assetsDir, bool bold);

private:
    struct Sized {
        int size;
        TTF_Font* font;
    };
    TTF_Font* OpenSized(const std::string& data, int size);

    bool m_ttfInit = false;
    std::string m_regular, m_bold; // file contents
    std::string m_regularFile, m_boldFile;
    std::list<Sized> m_open[2]; // most recently used first
};

} // namespace platform
