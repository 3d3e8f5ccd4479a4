#pragma once
#include "engine/core/Math.h"
#include "platform/sdl2/PlatformLog.h"
#include "platform/sdl2/software/PixelCanvas.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class RasterDiskCache;
class RasterWorker;
struct RasterJob;
struct RasterDone;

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
// Ahead of drawing: Prefetch asks for a raster that will be drawn soon (the next scene's
// art, behind the loading screen); it is read from the disk cache or rasterised on a
// worker thread, and PumpPrefetched makes the textures on this thread, a few a frame.
// With a disk cache (SetDiskCache) every raster is looked up there first and every
// raster made is written to it (on the worker), so a second start rasterises nothing.
// After a scene change (SceneChanged) the rasters the new scene's first frame does not
// draw, and that were not prefetched for it, are dropped: texture memory follows the
// scene on screen. Art drawn later (a map scrolled, a popup) is made when first drawn.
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
    // Time BeginFrame spends making textures of finished prefetches.
    double pumpBudgetSeconds = 0.004;

    // Rasters are looked up in and written to `disk` from now on (null: none). Not owned;
    // it must outlive the cache.
    void SetDiskCache(RasterDiskCache* disk);

    // Asks for the raster Get(sprite, pixels) would draw, ahead of time: nothing when it
    // is made or asked for already, or the sprite cannot be drawn. A PNG is read at once.
    void Prefetch(const std::string& sprite, engine::Vec2 pixels);
    // Makes sure the disk cache holds the raster Get(sprite, pixels) would draw, on the
    // worker, without keeping a texture (art that may show later: its first sight is then
    // a read, not a rasterisation). Nothing without a disk cache.
    void Warm(const std::string& sprite, engine::Vec2 pixels);
    // Makes textures of finished prefetches: at least one if one is ready, then more
    // until `budgetSeconds` have passed in this call.
    void PumpPrefetched(double budgetSeconds);
    // Waits for every prefetch and makes its texture.
    void FinishPrefetches();
    // Prefetches asked for and not made into textures yet.
    size_t PrefetchesPending() const;
    // The prefetches from now until SceneChanged are for the scene coming in.
    void BeginSceneArt();
    // A new scene has replaced the old one: after the next drawn frame, rasters that
    // frame did not draw and that were not prefetched for it are dropped.
    void SceneChanged();

    // Drops every texture and makes new ones on `renderer` from now on.
    void SetRenderer(SDL_Renderer* renderer);

    // Texture memory held now (4 bytes a texel, twice with `pixelExact`: the texture and
    // its pixels), the textures, and rasters made so far (textures made from a raster,
    // however it was made).
    size_t TextureBytes() const { return m_bytes; }
    int TextureCount() const;
    long RasterCount() const { return m_rasterCount; }
    // Of RasterCount: rasters SDL_image made from SVG, and rasters read from the disk cache.
    long RasterisedCount() const { return m_rasterisedCount; }
    long DiskHitCount() const { return m_diskHitCount; }
    // Rasters made while drawing (Get), not ahead of it: what a frame waited for.
    long DrawTimeRasterCount() const { return m_drawTimeCount; }
    // Whether a texture of `sprite` is held now (any size).
    bool Holds(const std::string& sprite) const;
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
        std::shared_ptr<const std::string> text; // the SVG document (shared with the worker)
        uint64_t contentHash = 0;                 // of `text`, with a disk cache only
        engine::Vec2 natural{0, 0};
        std::map<long long, Raster> rasters;
        std::map<long long, Asked> asked; // sizes waiting to settle
        std::set<long long> inFlight;     // sizes on the worker
    };
    Entry& Load(const std::string& sprite);
    Raster* Rasterise(const std::string& sprite, Entry& entry, const Want& want);
    // Makes a texture of `surface` (freed here) under `key`; `image` is the software
    // copy when already made. Null (and the sprite failed) when no texture can be made.
    Raster* Install(const std::string& sprite, Entry& entry, long long key, SDL_Surface* surface,
                    software::PixelImage image);
    RasterJob JobFor(const std::string& sprite, const Entry& entry, const Want& want) const;
    Want WantFor(const Entry& entry, engine::Vec2 pixels) const;
    // The size a first sight of the sprite at `pixels` makes (see Get); `growing` tells
    // whether it is bigger than asked, to stand in while a popup grows.
    Want FirstWant(const Entry& entry, engine::Vec2 pixels, bool* growing) const;
    Raster* StandIn(Entry& entry, const Want& want);
    void TakePrefetched(RasterDone& done);
    void WaitForPrefetch(Entry& entry, long long key);
    RasterWorker& Worker();
    void ReleaseAfterSceneChange();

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
    long m_rasterisedCount = 0;
    long m_diskHitCount = 0;
    long m_drawTimeCount = 0;
    int m_maxTexture = 8192;
    RasterDiskCache* m_disk = nullptr;
    std::unique_ptr<RasterWorker> m_worker;
    // Rasters prefetched for the scene coming in, kept through the release after it.
    std::vector<std::pair<std::string, long long>> m_prefetched;
    bool m_collecting = false; // between BeginSceneArt and SceneChanged
    long m_releaseAfterFrame = -1; // the frame after which to release (-1: none due)
};

} // namespace platform
