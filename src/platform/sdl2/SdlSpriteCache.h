#pragma once
#include "engine/core/Math.h"
#include "platform/sdl2/PlatformLog.h"
#include "platform/sdl2/software/PixelCanvas.h"

#include <map>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Textures of the game's art: assets/art/<sprite>.svg, rasterised at the size it is drawn
// at (a PNG of the same name is taken when there is no SVG, at its own size).
//
// Sizes: a raster is big enough on both axes for the size asked. With `pixelExact` (the
// software renderer, which blits an unscaled texture many times faster than a scaled one)
// it is exactly the drawn size in whole pixels; otherwise it comes in steps of 2^(1/4) of
// the art's own size (the art's proportions kept) and the GPU scales it. Each raster is
// made once and kept while used. So that a popup growing from 0 to 1 does not rasterise
// every size on the way, a raster already made stands in for a size not made yet: one at
// most twice too big serves for good (steps only), any other only until that size has
// been asked for in `settleFrames` frames; at most `rasterBudget` rasters are made a
// frame while something can stand in. `immediate` turns the standing in off: every size
// gets its raster at once (screenshots and pixel tests).
//
// Failures: a missing file or one SDL_image cannot read is reported once, naming the
// file, and the sprite draws nothing from then on. Art using features the rasteriser
// leaves out (see SvgInfo) is reported once as well, and drawn as well as it can be.
class SdlSpriteCache {
public:
    SdlSpriteCache(SDL_Renderer* renderer, std::string assetsDir, PlatformLog& log);
    ~SdlSpriteCache();
    SdlSpriteCache(const SdlSpriteCache&) = delete;
    SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

    // Call once a frame before drawing: resets the raster budget, drops rasters unused for
    // `evictFrames` frames. `outputScale`: output pixels per layout unit this frame (the art's
    // own size, in layout units, times this is the size it usually shows at).
    void BeginFrame(float outputScale = 1);

    // The texture to draw `sprite` covering `pixels` output pixels; null for a sprite that
    // cannot be loaded (and for ""). `texels` (optional) gets the texture's size. With
    // `pixelExact`, `image` (optional) gets the same raster as premultiplied pixels for the
    // software renderer's own loops (owned by the cache, valid until the next BeginFrame).
    SDL_Texture* Get(const std::string& sprite, engine::Vec2 pixels, engine::Vec2* texels = nullptr,
                     const software::PixelImage** image = nullptr);
    // The art's own size (SVG width and height: layout units in this game), {0, 0} when
    // unknown or unreadable. Loads the file's header on first use.
    engine::Vec2 NaturalSize(const std::string& sprite);
    // The file a sprite name maps to ("" when neither SVG nor PNG exists).
    std::string FileOf(const std::string& sprite) const;

    bool pixelExact = false;
    bool immediate = false;
    int rasterBudget = 3;
    int settleFrames = 8;
    long evictFrames = 600;

    // Drops every texture and makes new ones on `renderer` from now on.
    void SetRenderer(SDL_Renderer* renderer);

    // Texture memory held now (4 bytes a texel, twice with `pixelExact`: the texture and
    // its pixels), the textures, and rasters made so far.
    size_t TextureBytes() const { return m_bytes; }
    int TextureCount() const;
    long RasterCount() const { return m_rasterCount; }
    // True when a raster stood in for a size not made yet since BeginFrame: the same
    // frame drawn again will look different.
    bool StoodIn() const { return m_standingIn; }
    // Drops every texture (the renderer is about to go).
    void Clear();

private:
    struct Raster {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        long lastUsed = 0;
        software::PixelImage image; // with pixelExact only
        size_t Bytes() const { return size_t(w) * size_t(h) * 4 + image.Bytes(); }
    };
    // A raster size: `key` orders and names it (a step, or the exact pixel size).
    struct Want {
        long long key = 0;
        int w = 0, h = 0;
    };
    struct Asked {
        int frames = 0;
        long lastFrame = 0;
    };
    struct Entry {
        bool checked = false; // file looked up and read
        bool failed = false;
        bool svg = true;
        std::string file;
        std::string text; // the SVG document
        engine::Vec2 natural{0, 0};
        std::map<long long, Raster> rasters;
        std::map<long long, Asked> asked; // sizes waiting to settle
    };
    Entry& Load(const std::string& sprite);
    Raster* Rasterise(const std::string& sprite, Entry& entry, const Want& want);
    Want WantFor(const Entry& entry, engine::Vec2 pixels) const;
    Raster* StandIn(Entry& entry, const Want& want);

    SDL_Renderer* m_renderer;
    std::string m_assetsDir;
    PlatformLog& m_log;
    std::unordered_map<std::string, Entry> m_entries;
    long m_frame = 0;
    int m_budgetLeft = 0;
    bool m_standingIn = false;
    float m_outputScale = 1;
    size_t m_bytes = 0;
    long m_rasterCount = 0;
    int m_maxTexture = 8192;
};

} // namespace platform
