/*
 * Loads the regular and bold faces into memory and opens them at the pixel sizes asked for. Open
 * runs first: it starts SDL_ttf, walks the candidate paths and keeps the bytes of the first file
 * that passes a trial opening. Get then serves fonts from a list per face, opening a size on its
 * first use. The open fonts read from m_regular and m_bold, so those strings must stay unchanged
 * while m_open holds fonts.
 */
#include "platform/sdl2/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

namespace {
// An empty file counts as a failure too; `out` is then empty, which Open uses to pick its message.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return !out.empty();
}
} // namespace

SdlFonts::~SdlFonts() {
    for (auto& list : m_open)
        for (auto& s : list)
            TTF_CloseFont(s.font);
    if (m_ttfInit) TTF_Quit();
}

std::vector<std::string> SdlFonts::Candidates(const std::string& assetsDir, bool bold) {
    const std::string name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::vector<std::string> out;
    if (!assetsDir.empty()) out.push_back((fs::path(assetsDir) / "fonts" / name).string());
    out.push_back("/usr/share/fonts/truetype/dejavu/" + name);
    return out;
}

TTF_Font* SdlFonts::OpenSized(const std::string& data, int size) {
    // The stream points into `data` without copying it, and SDL_ttf goes on reading from it, so
    // `data` must outlive the font.
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), int(data.size()));
    if (!rw) return nullptr;
    // The 1 hands the stream to SDL_ttf, which closes it with the font, or at once when opening
    // fails.
    TTF_Font* font = TTF_OpenFontRW(rw, 1, size);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    return font;
}

bool SdlFonts::Open(const std::string& assetsDir, PlatformLog& log) {
    if (!m_ttfInit) {
        if (TTF_Init() != 0) {
            log.Error(std::string("text: cannot start the font library: ") + TTF_GetError());
            return false;
        }
        m_ttfInit = true;
    }
    // Regular goes first because a missing bold face is filled with a copy of it.
    for (bool bold : {false, true}) {
        std::string& data = bold ? m_bold : m_regular;
        std::string& file = bold ? m_boldFile : m_regularFile;
        std::string tried;
        for (const auto& path : Candidates(assetsDir, bold)) {
            std::error_code ec;
            if (!fs::is_regular_file(path, ec)) {
                tried += (tried.empty() ? "" : ", ") + path;
                continue;
            }
            std::string bytes;
            TTF_Font* probe = ReadFile(path, bytes) ? OpenSized(bytes, 16) : nullptr;
            if (!probe) {
                log.Error("text: cannot read font " + path + ": " +
                          (bytes.empty() ? "empty or unreadable" : TTF_GetError()));
                tried += (tried.empty() ? "" : ", ") + path + " (broken)";
                continue;
            }
            // The probe reads from `bytes`, so it closes before they are moved away.
            TTF_CloseFont(probe);
            data = std::move(bytes);
            file = path;
            break;
        }
        if (data.empty()) {
            if (!bold) {
                log.Error("text: no font; looked for " + tried +
                          " (install fonts-dejavu-core or put DejaVuSans.ttf in the assets' fonts folder)");
                return false;
            }
            log.Error("text: no bold font (looked for " + tried + "); bold labels use the regular face");
            m_bold = m_regular;
            m_boldFile = m_regularFile;
        }
    }
    log.Info("text: fonts " + m_regularFile + ", " + m_boldFile);
    return true;
}

TTF_Font* SdlFonts::Get(int pixelSize, bool bold) {
    if (!IsOpen()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto& list = m_open[bold ? 1 : 0];
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->size == pixelSize) {
            // Splicing relinks the node as most recently used without reopening the font.
            list.splice(list.begin(), list, it);
            return list.front().font;
        }
    }
    TTF_Font* font = OpenSized(bold ? m_bold : m_regular, pixelSize);
    if (!font) return nullptr;
    list.push_front({pixelSize, font});
    // The 25th size closes the one at the back; the new font is at the front, so it stays open.
    if (int(list.size()) > MaxOpenSizes) {
        TTF_CloseFont(list.back().font);
        list.pop_back();
    }
    return font;
}

} // namespace platform
