#pragma once
#include "platform/sdl2/SdlFonts.h"

#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Textures of single lines of text, white on transparent (tinted when drawn), one per
// text, pixel size and face. Labels that change every frame (counters) make a texture a
// frame each; textures unused for `evictFrames` frames are dropped.
class SdlTextCache {
public:
    SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts) : m_renderer(renderer), m_fonts(fonts) {}
    ~SdlTextCache() { Clear(); }
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    struct Line {
        SDL_Texture* texture = nullptr; // null for an empty line or a failure
        int w = 0, h = 0;
    };
    // The line rendered at `pixelSize` (em size in pixels).
    Line Get(const std::string& text, int pixelSize, bool bold);

    void BeginFrame();
    void Clear();
    size_t TextureBytes() const { return m_bytes; }
    int TextureCount() const { return int(m_lines.size()); }
    long evictFrames = 120;

private:
    struct Entry {
        Line line;
        long lastUsed = 0;
    };
    SDL_Renderer* m_renderer;
    SdlFonts& m_fonts;
    std::unordered_map<std::string, Entry> m_lines;
    long m_frame = 0;
    size_t m_bytes = 0;
};

} // namespace platform
