#include "platform/sdl2/SdlSpriteCache.h"

#include "platform/sdl2/SvgInfo.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

namespace {
constexpr int StepsPerOctave = 4;
float StepScale(int step) {
    return std::exp2(float(step) / StepsPerOctave);
}
} // namespace

SdlSpriteCache::SdlSpriteCache(SDL_Renderer* renderer, std::string assetsDir, PlatformLog& log)
    : m_renderer(renderer), m_assetsDir(std::move(assetsDir)), m_log(log) {
    SDL_RendererInfo info;
    if (m_renderer && SDL_GetRendererInfo(m_renderer, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0)
        m_maxTexture = std::min(info.max_texture_width, info.max_texture_height);
}

SdlSpriteCache::~SdlSpriteCache() {
    Clear();
}

void SdlSpriteCache::Clear() {
    for (auto& [name, entry] : m_entries)
        for (auto& [step, raster] : entry.rasters)
            if (raster.texture) SDL_DestroyTexture(raster.texture);
    m_entries.clear();
    m_bytes = 0;
}

void SdlSpriteCache::SetRenderer(SDL_Renderer* renderer) {
    Clear();
    m_renderer = renderer;
}

int SdlSpriteCache::TextureCount() const {
    int n = 0;
    for (const auto& [name, entry] : m_entries)
        n += int(entry.rasters.size());
    return n;
}

std::string SdlSpriteCache::FileOf(const std::string& sprite) const {
    for (const char* ext : {".svg", ".png"}) {
        const fs::path path = fs::path(m_assetsDir) / "art" / (sprite + ext);
        std::error_code ec;
        if (fs::is_regular_file(path, ec)) return path.string();
    }
    return "";
}

void SdlSpriteCache::BeginFrame(float outputScale) {
    ++m_frame;
    m_budgetLeft = rasterBudget;
    m_standingIn = false;
    m_outputScale = outputScale > 0 ? outputScale : 1;
    if (m_frame % 60 != 0) return;
    for (auto& [name, entry] : m_entries) {
        for (auto it = entry.rasters.begin(); it != entry.rasters.end();) {
            if (m_frame - it->second.lastUsed > evictFrames) {
                m_bytes -= it->second.Bytes();
                SDL_DestroyTexture(it->second.texture);
                it = entry.rasters.erase(it);
            } else {
                ++it;
            }
        }
        std::erase_if(entry.asked, [&](const auto& a) { return m_frame - a.second.lastFrame > 60; });
    }
}

SdlSpriteCache::Entry& SdlSpriteCache::Load(const std::string& sprite) {
    Entry& entry = m_entries[sprite];
    if (entry.checked) return entry;
    entry.checked = true;
    entry.file = FileOf(sprite);
    if (entry.file.empty()) {
        entry.failed = true;
        m_log.Error("art \"" + sprite + "\": missing file " +
                    (fs::path(m_assetsDir) / "art" / (sprite + ".svg")).string());
        return entry;
    }
    entry.svg = fs::path(entry.file).extension() == ".svg";
    if (!entry.svg) return entry;
    std::ifstream in(entry.file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    entry.text = text.str();
    if (!in || entry.text.empty()) {
        entry.failed = true;
        m_log.Error("art \"" + sprite + "\": cannot read " + entry.file + ": empty or unreadable file");
        return entry;
    }
    const SvgInfo info = SvgInfo::Parse(entry.text);
    if (!info.hasRoot) {
        // Not handed to the rasteriser at all: it leaks on some unreadable input.
        entry.failed = true;
        m_log.Error("art \"" + sprite + "\": cannot read " + entry.file +
                    ": not an SVG document (no <svg> element)");
        return entry;
    }
    if (info.size.x <= 0 || info.size.y <= 0) {
        // The art's own size is the size it shows at; without it nothing can be sized.
        entry.failed = true;
        m_log.Error("art \"" + sprite + "\": cannot read " + entry.file +
                    ": its <svg> has no width and height (nor a viewBox)");
        return entry;
    }
    entry.natural = info.size;
    for (const auto& problem : info.unsupported)
        m_log.Error("art \"" + sprite + "\" (" + entry.file + "): " + problem);
    return entry;
}

engine::Vec2 SdlSpriteCache::NaturalSize(const std::string& sprite) {
    if (sprite.empty()) return {0, 0};
    Entry& entry = Load(sprite);
    if (entry.failed) return {0, 0};
    if (!entry.svg && entry.rasters.empty()) Rasterise(sprite, entry, {}); // a PNG's size is its raster's
    return entry.natural;
}

SdlSpriteCache::Want SdlSpriteCache::WantFor(const Entry& entry, engine::Vec2 pixels) const {
    const float nw = entry.natural.x, nh = entry.natural.y;
    const float limit = float(m_maxTexture);
    if (pixelExact) {
        Want want;
        want.w = int(std::clamp(std::lround(pixels.x), 1L, long(m_maxTexture)));
        want.h = int(std::clamp(std::lround(pixels.y), 1L, long(m_maxTexture)));
        want.key = (static_cast<long long>(want.w) << 20) | want.h;
        return want;
    }
    float s = std::max(pixels.x / nw, pixels.y / nh);
    s = std::max(s, 1.0f / std::max(nw, nh)); // at least one texel
    int step = int(std::ceil(std::log2(s) * StepsPerOctave - 1e-3f));
    while (step > -64 && (nw * StepScale(step) > limit || nh * StepScale(step) > limit))
        --step;
    Want want;
    want.key = step;
    want.w = std::max(1, int(std::ceil(nw * StepScale(step) - 1e-3f)));
    want.h = std::max(1, int(std::ceil(nh * StepScale(step) - 1e-3f)));
    return want;
}

SdlSpriteCache::Raster* SdlSpriteCache::Rasterise(const std::string& sprite, Entry& entry, const Want& want) {
    --m_budgetLeft;
    SDL_Surface* surface = nullptr;
    if (!entry.svg) {
        surface = IMG_Load(entry.file.c_str());
    } else {
        // Wide enough that both sides cover the size wanted (the art's proportions kept).
        SDL_RWops* rw = SDL_RWFromConstMem(entry.text.data(), int(entry.text.size()));
        const float s = std::max(float(want.w) / entry.natural.x, float(want.h) / entry.natural.y);
        const int width = std::max(1, int(std::ceil(entry.natural.x * s - 1e-3f)));
        surface = rw ? IMG_LoadSizedSVG_RW(rw, width, 0) : nullptr;
        if (rw) SDL_RWclose(rw);
        // Pixel-exact rasters must match to the pixel; the proportions may leave one side
        // a little over.
        if (surface && pixelExact && (surface->w != want.w || surface->h != want.h)) {
            SDL_Surface* exact =
                SDL_CreateRGBSurfaceWithFormat(0, want.w, want.h, 32, surface->format->format);
            if (exact && SDL_SoftStretchLinear(surface, nullptr, exact, nullptr) == 0) {
                SDL_FreeSurface(surface);
                surface = exact;
            } else if (exact) {
                SDL_FreeSurface(exact);
            }
        }
    }
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        entry.failed = true;
        m_log.Error("art \"" + sprite + "\": cannot read " + entry.file + ": " +
                    (surface ? "empty image" : IMG_GetError()));
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    if (!entry.svg) entry.natural = {float(surface->w), float(surface->h)};
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    Raster raster{texture, surface->w, surface->h, m_frame, {}};
    if (texture && pixelExact) raster.image = software::PixelImage::FromSurface(surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        m_log.Error("art \"" + sprite + "\": no texture of " + std::to_string(raster.w) + " x " +
                    std::to_string(raster.h) + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++m_rasterCount;
    m_bytes += raster.Bytes();
    auto [it, inserted] = entry.rasters.insert_or_assign(entry.svg ? want.key : 0, std::move(raster));
    return &it->second;
}

SdlSpriteCache::Raster* SdlSpriteCache::StandIn(Entry& entry, const Want& want) {
    Raster *covering = nullptr, *largest = nullptr;
    for (auto& [key, r] : entry.rasters) {
        const long long area = static_cast<long long>(r.w) * r.h;
        if (r.w >= want.w && r.h >= want.h &&
            (!covering || area < static_cast<long long>(covering->w) * covering->h))
            covering = &r;
        if (!largest || area > static_cast<long long>(largest->w) * largest->h) largest = &r;
    }
    return covering ? covering : largest;
}

SDL_Texture* SdlSpriteCache::Get(const std::string& sprite, engine::Vec2 pixels, engine::Vec2* texels,
                                 const software::PixelImage** image) {
    if (sprite.empty()) return nullptr;
    Entry& entry = Load(sprite);
    if (entry.failed) return nullptr;

    Raster* use = nullptr;
    if (!entry.svg) {
        // A PNG: one raster at the file's own size.
        use = entry.rasters.empty() ? Rasterise(sprite, entry, {}) : &entry.rasters.begin()->second;
    } else {
        const Want want = WantFor(entry, pixels);
        if (auto exact = entry.rasters.find(want.key); exact != entry.rasters.end()) {
            use = &exact->second;
        } else if (immediate || entry.rasters.empty()) {
            // First sight of a sprite drawn smaller than its own size (a popup growing in):
            // make the size it will most likely settle at, and let it stand in meanwhile.
            const Want natural = WantFor(entry, entry.natural * m_outputScale);
            const bool growing = !immediate && want.w < natural.w && want.h < natural.h;
            use = Rasterise(sprite, entry, growing ? natural : want);
            if (growing) m_standingIn = true;
        } else {
            Raster* standIn = StandIn(entry, want);
            const bool covers = standIn->w >= want.w && standIn->h >= want.h;
            if (covers && !pixelExact && standIn->w <= 2 * want.w && standIn->h <= 2 * want.h) {
                use = standIn; // at most twice too big: looks the same
            } else {
                Asked& asked = entry.asked[want.key];
                if (asked.lastFrame != m_frame) {
                    asked.lastFrame = m_frame;
                    ++asked.frames;
                }
                // Too big waits for the size to settle; too small is replaced at once.
                if ((!covers || asked.frames >= settleFrames) && m_budgetLeft > 0)
                    use = Rasterise(sprite, entry, want);
                if (!use && !entry.failed) {
                    use = standIn;
                    m_standingIn = true;
                }
            }
        }
    }
    if (!use || entry.failed) return nullptr;
    use->lastUsed = m_frame;
    if (texels) *texels = {float(use->w), float(use->h)};
    if (image) *image = use->image.w == use->w && use->image.h == use->h ? &use->image : nullptr;
    return use->texture;
}

} // namespace platform
