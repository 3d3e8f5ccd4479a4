/*
 * Renders a line of text the first time it is asked for and hands out the same texture after that.
 * Each request stamps its entry with the current frame, and BeginFrame counts frames and sweeps
 * out entries whose stamp is too old. The byte total follows textures as they come and go.
 */
#include "platform/sdl2/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace platform {

SdlTextCache::Line SdlTextCache::Get(const std::string& text, int pixelSize, bool bold) {
    if (text.empty()) return {};
    std::string key = std::to_string(pixelSize) + (bold ? "b:" : "r:") + text;
    if (auto it = m_lines.find(key); it != m_lines.end()) {
        it->second.lastUsed = m_frame;
        return it->second.line;
    }
    // A failed line is stored too, with a null texture, so it is not tried again until its entry
    // is dropped.
    Entry entry;
    entry.lastUsed = m_frame;
    if (TTF_Font* font = m_fonts.Get(pixelSize, bold)) {
        if (SDL_Surface* surface =
                TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            entry.line.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
            entry.line.w = surface->w;
            entry.line.h = surface->h;
            SDL_FreeSurface(surface);
        }
    }
    if (entry.line.texture) {
        SDL_SetTextureBlendMode(entry.line.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.line.texture, SDL_ScaleModeLinear);
        m_bytes += size_t(entry.line.w) * size_t(entry.line.h) * 4;
    }
    return m_lines.emplace(std::move(key), entry).first->second.line;
}

void SdlTextCache::BeginFrame() {
    ++m_frame;
    // Sweeping only every 30th frame lets lines outlive the limit: with `evictFrames` at 120, one
    // last used in frame 1 goes in frame 150.
    if (m_frame % 30 != 0) return;
    for (auto it = m_lines.begin(); it != m_lines.end();) {
        if (m_frame - it->second.lastUsed > evictFrames) {
            if (it->second.line.texture) {
                m_bytes -= size_t(it->second.line.w) * size_t(it->second.line.h) * 4;
                SDL_DestroyTexture(it->second.line.texture);
            }
            it = m_lines.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlTextCache::Clear() {
    for (auto& [key, entry] : m_lines)
        if (entry.line.texture) SDL_DestroyTexture(entry.line.texture);
    m_lines.clear();
    m_bytes = 0;
}

} // namespace platform
