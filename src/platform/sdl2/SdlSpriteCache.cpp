/*
 * Turns a sprite name and a size in pixels into an SDL texture, keeping several rasters of one SVG
 * and a single raster of a PNG. Load reads a file once, WantFor picks the raster size and its key,
 * and Get returns that raster, makes it, or lets another size stand in. Prefetch and Warm send the
 * same work to a worker thread; its surfaces become textures only when PumpPrefetched,
 * WaitForPrefetch or FinishPrefetches takes them on the calling side. BeginFrame has to open each
 * frame: it advances the frame number that eviction, settling and the release after a scene change
 * compare against, and refills the raster budget.
 */
#include "platform/sdl2/SdlSpriteCache.h"

#include "platform/sdl2/RasterDiskCache.h"
#include "platform/sdl2/RasterWorker.h"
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
// SVG sizes are quantised to these steps so that a slowly scaling sprite reuses rasters: one step
// is a factor of about 1.19, and four steps double the size.
constexpr int StepsPerOctave = 4;
float StepScale(int step) {
    return std::exp2(float(step) / StepsPerOctave);
}
} // namespace

SdlSpriteCache::SdlSpriteCache(SDL_Renderer* renderer, std::string assetsDir, PlatformLog& log)
    : m_renderer(renderer), m_assetsDir(std::move(assetsDir)), m_log(log) {
    // The default limit stays when the renderer reports no maximum; otherwise the smaller side
    // limit holds for both width and height.
    SDL_RendererInfo info;
    if (m_renderer && SDL_GetRendererInfo(m_renderer, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0)
        m_maxTexture = std::min(info.max_texture_width, info.max_texture_height);
}

SdlSpriteCache::~SdlSpriteCache() {
    m_worker.reset(); // before the textures: its results are only surfaces
    Clear();
}

// Results of the old worker can no longer be taken, so the in-flight keys are cleared too; left in
// place they would make Prefetch refuse those sizes. Art loaded while no disk cache was set gets
// its content hash here, as Load computes it only when there is one.
void SdlSpriteCache::SetDiskCache(RasterDiskCache* disk) {
    m_worker.reset(); // a worker writes to the disk cache it was made with
    m_disk = disk;
    for (auto& [name, entry] : m_entries) {
        entry.inFlight.clear();
        if (m_disk && entry.text) entry.contentHash = RasterDiskCache::HashContent(*entry.text);
    }
}

RasterWorker& SdlSpriteCache::Worker() {
    if (!m_worker) m_worker = std::make_unique<RasterWorker>(m_disk);
    return *m_worker;
}

bool SdlSpriteCache::Holds(const std::string& sprite) const {
    const auto it = m_entries.find(sprite);
    return it != m_entries.end() && !it->second.rasters.empty();
}

// Also forgets failures and file lookups, so the next request reads the art folder again. Textures
// and images handed out by Get are invalid afterwards.
void SdlSpriteCache::Clear() {
    for (auto& [name, entry] : m_entries)
        for (auto& [step, raster] : entry.rasters)
            if (raster.texture) SDL_DestroyTexture(raster.texture);
    m_entries.clear();
    m_prefetched.clear();
    m_bytes = 0;
    // Prefetches still on the worker are dropped when they arrive (their entry is gone).
}

// Textures belong to the renderer that made them, so call this while the old renderer still
// exists.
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

// An SVG wins over a PNG of the same name. With the error code overload, a path that cannot be
// examined counts as missing instead of throwing.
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
    // Strictly greater, so the release waits until the new scene's first frame has been drawn and
    // has marked what it uses.
    if (m_releaseAfterFrame >= 0 && m_frame > m_releaseAfterFrame) ReleaseAfterSceneChange();
    PumpPrefetched(pumpBudgetSeconds);
    // The sweep for unused rasters runs once in 60 frames, so one can outlive evictFrames by up to
    // 59 frames.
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
        // A size not asked for lately loses its count and has to settle from the start if it comes
        // back.
        std::erase_if(entry.asked, [&](const auto& a) { return m_frame - a.second.lastFrame > 60; });
    }
}

SdlSpriteCache::Entry& SdlSpriteCache::Load(const std::string& sprite) {
    Entry& entry = m_entries[sprite];
    if (entry.checked) return entry;
    // Set before the file is read, so missing or broken art is logged once and not tried again in
    // each frame.
    entry.checked = true;
    entry.file = FileOf(sprite);
    if (entry.file.empty()) {
        entry.failed = true;
        m_log.Error("art \"" + sprite + "\": missing file " +
                    (fs::path(m_assetsDir) / "art" / (sprite + ".svg")).string());
        return entry;
    }
    entry.svg = fs::path(entry.file).extension() == ".svg";
    // A PNG is not decoded here; its natural size is known only after Install has run.
    if (!entry.svg) return entry;
    std::ifstream in(entry.file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto document = std::make_shared<std::string>(text.str());
    if (!in || document->empty()) {
        entry.failed = true;
        m_log.Error("art \"" + sprite + "\": cannot read " + entry.file + ": empty or unreadable file");
        return entry;
    }
    if (m_disk) entry.contentHash = RasterDiskCache::HashContent(*document);
    entry.text = std::move(document);
    const SvgInfo info = SvgInfo::Parse(*entry.text);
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
    // Unsupported features are only reported: the entry is not marked failed and the art is still
    // drawn.
    for (const auto& problem : info.unsupported)
        m_log.Error("art \"" + sprite + "\" (" + entry.file + "): " + problem);
    return entry;
}

// An SVG's size comes from its document without making a raster. A PNG has to be decoded, which
// also uses up a unit of the frame's raster budget.
engine::Vec2 SdlSpriteCache::NaturalSize(const std::string& sprite) {
    if (sprite.empty()) return {0, 0};
    Entry& entry = Load(sprite);
    if (entry.failed) return {0, 0};
    if (!entry.svg && entry.rasters.empty()) Rasterise(sprite, entry, {}); // a PNG's size is its raster's
    return entry.natural;
}

// Needs a natural size above zero, which Load ensures for an SVG. The key tells one raster of a
// sprite from another: the packed width and height when pixelExact, otherwise the step number.
SdlSpriteCache::Want SdlSpriteCache::WantFor(const Entry& entry, engine::Vec2 pixels) const {
    const float nw = entry.natural.x, nh = entry.natural.y;
    const float limit = float(m_maxTexture);
    if (pixelExact) {
        Want want;
        want.w = int(std::clamp(std::lround(pixels.x), 1L, long(m_maxTexture)));
        want.h = int(std::clamp(std::lround(pixels.y), 1L, long(m_maxTexture)));
        // Width above the low 20 bits, height in them: 300 x 200 gives 300 * 1048576 + 200 =
        // 314573000.
        want.key = (static_cast<long long>(want.w) << 20) | want.h;
        return want;
    }
    // The larger ratio wins, so the raster covers both sides. Art of 100 x 50 shown at 150 x 60
    // has s = 1.5 and log2(s) * 4 = 2.34, which rounds up to step 3 (about 1.68) and a raster of
    // 169 x 85.
    float s = std::max(pixels.x / nw, pixels.y / nh);
    s = std::max(s, 1.0f / std::max(nw, nh)); // at least one texel
    // The small subtraction keeps float noise from pushing an exact fit up a step: s = 2 must give
    // step 4, not 5.
    int step = int(std::ceil(std::log2(s) * StepsPerOctave - 1e-3f));
    // Steps down until both sides fit the texture limit; the result may then be smaller than what
    // was asked for. The floor of -64 bounds the loop.
    while (step > -64 && (nw * StepScale(step) > limit || nh * StepScale(step) > limit))
        --step;
    Want want;
    want.key = step;
    want.w = std::max(1, int(std::ceil(nw * StepScale(step) - 1e-3f)));
    want.h = std::max(1, int(std::ceil(nh * StepScale(step) - 1e-3f)));
    return want;
}

// The SVG text is shared rather than copied, so a job on the worker keeps it alive even if Clear
// removes the entry.
RasterJob SdlSpriteCache::JobFor(const std::string& sprite, const Entry& entry, const Want& want) const {
    RasterJob job;
    job.sprite = sprite;
    job.key = want.key;
    job.svg = entry.text;
    job.natural = entry.natural;
    job.w = want.w;
    job.h = want.h;
    job.exact = pixelExact;
    job.contentHash = entry.contentHash;
    job.withImage = pixelExact;
    return job;
}

SdlSpriteCache::Raster* SdlSpriteCache::Rasterise(const std::string& sprite, Entry& entry, const Want& want) {
    --m_budgetLeft;
    ++m_drawTimeCount;
    if (!entry.svg) {
        SDL_Surface* surface = IMG_Load(entry.file.c_str());
        if (!surface) {
            entry.failed = true;
            m_log.Error("art \"" + sprite + "\": cannot read " + entry.file + ": " + IMG_GetError());
            return nullptr;
        }
        return Install(sprite, entry, 0, surface, {});
    }
    RasterDone done = MakeRaster(JobFor(sprite, entry, want), m_disk, false);
    if (!done.surface) {
        entry.failed = true;
        m_log.Error("art \"" + sprite + "\": cannot read " + entry.file + ": " + done.error);
        return nullptr;
    }
    // Exactly one of the two counters goes up: the surface was either rasterised or read from
    // disk.
    m_rasterisedCount += done.rasterised;
    m_diskHitCount += !done.rasterised;
    // Written to disk away from the frame.
    if (done.rasterised && m_disk && m_disk->Writable() && done.surface->w == want.w && done.surface->h == want.h)
        if (SDL_Surface* copy = SDL_DuplicateSurface(done.surface))
            Worker().Store(JobFor(sprite, entry, want).DiskKey(), copy);
    return Install(sprite, entry, want.key, done.surface, std::move(done.image));
}

// Takes over the surface and frees it on each path, so callers must not touch it afterwards. The
// returned pointer belongs to the entry and lasts until that raster is evicted, released or
// replaced.
SdlSpriteCache::Raster* SdlSpriteCache::Install(const std::string& sprite, Entry& entry, long long key,
                                                SDL_Surface* surface, software::PixelImage image) {
    if (surface->w <= 0 || surface->h <= 0) {
        entry.failed = true;
        m_log.Error("art \"" + sprite + "\": cannot read " + entry.file + ": empty image");
        SDL_FreeSurface(surface);
        return nullptr;
    }
    if (!entry.svg) entry.natural = {float(surface->w), float(surface->h)};
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    Raster raster{texture, surface->w, surface->h, m_frame, {}};
    // Has to happen before the surface is freed, since the pixels are read from it when the given
    // image does not match its size.
    if (texture && pixelExact)
        raster.image = image.w == surface->w && image.h == surface->h ? std::move(image)
                                                                      : software::PixelImage::FromSurface(surface);
    SDL_FreeSurface(surface);
    // The entry is not marked failed here: the art itself was readable, so a later request may try
    // again.
    if (!texture) {
        m_log.Error("art \"" + sprite + "\": no texture of " + std::to_string(raster.w) + " x " +
                    std::to_string(raster.h) + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++m_rasterCount;
    m_bytes += raster.Bytes();
    const long long at = entry.svg ? key : 0;
    // A raster already under this key is destroyed and its bytes taken off first, or its texture
    // would leak and m_bytes would stay too high.
    if (auto old = entry.rasters.find(at); old != entry.rasters.end()) {
        m_bytes -= old->second.Bytes();
        SDL_DestroyTexture(old->second.texture);
        entry.rasters.erase(old);
    }
    auto [it, inserted] = entry.rasters.emplace(at, std::move(raster));
    return &it->second;
}

SdlSpriteCache::Want SdlSpriteCache::FirstWant(const Entry& entry, engine::Vec2 pixels, bool* growing) const {
    // First sight of a sprite drawn smaller than its own size (a popup growing in): make
    // the size it will most likely settle at, and let it stand in meanwhile.
    const Want want = WantFor(entry, pixels);
    // With an output scale of 1, a 200 x 200 sprite first seen at 20 x 20 gets its 200 x 200
    // raster. Both sides must be smaller for that, and immediate mode turns it off.
    const Want natural = WantFor(entry, entry.natural * m_outputScale);
    *growing = !immediate && want.w < natural.w && want.h < natural.h;
    return *growing ? natural : want;
}

// Picks the smallest raster that covers the wanted size, else the largest there is. With squares
// of 50, 100 and 200, a want of 80 takes 100 and a want of 300 takes 200. Returns null only when
// there are no rasters, so Get calls it only when there are some.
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

// The texture and the image stay owned by the cache. `texels` receives the size of the raster
// really used, which can differ from `pixels`, so texture coordinates have to be based on it.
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
            bool growing = false;
            const Want first = FirstWant(entry, pixels, &growing);
            // Already on the worker: waiting for it costs less than making it twice.
            if (entry.inFlight.contains(first.key)) WaitForPrefetch(entry, first.key);
            // Looked up again because the wait may just have installed it.
            auto made = entry.rasters.find(first.key);
            use = made != entry.rasters.end() ? &made->second : Rasterise(sprite, entry, first);
            if (growing) m_standingIn = true;
        } else {
            Raster* standIn = StandIn(entry, want);
            const bool covers = standIn->w >= want.w && standIn->h >= want.h;
            if (covers && !pixelExact && standIn->w <= 2 * want.w && standIn->h <= 2 * want.h) {
                use = standIn; // at most twice too big: looks the same
            } else {
                // Counts frames, not calls: a sprite drawn three times at this size in one frame
                // adds one.
                Asked& asked = entry.asked[want.key];
                if (asked.lastFrame != m_frame) {
                    asked.lastFrame = m_frame;
                    ++asked.frames;
                }
                // Too big waits for the size to settle; too small is replaced at once.
                // A size on the worker comes in a later frame; meanwhile the stand-in serves.
                if ((!covers || asked.frames >= settleFrames) && m_budgetLeft > 0 && !entry.inFlight.contains(want.key))
                    use = Rasterise(sprite, entry, want);
                // Reached when the raster was put off, and also when its texture could not be
                // created. The flag records that this frame is not final; the runner asks StoodIn
                // to decide on another draw.
                if (!use && !entry.failed) {
                    use = standIn;
                    m_standingIn = true;
                }
            }
        }
    }
    // A failure hides the sprite at each size, including rasters made earlier, until Clear drops
    // the entry.
    if (!use || entry.failed) return nullptr;
    // Eviction and the release after a scene change both go by this mark, so a raster in use has
    // to be fetched through Get in each frame that is drawn.
    use->lastUsed = m_frame;
    if (texels) *texels = {float(use->w), float(use->h)};
    // Null unless a pixel copy of the raster's own size was kept, which Install does only when
    // pixelExact.
    if (image) *image = use->image.w == use->w && use->image.h == use->h ? &use->image : nullptr;
    return use->texture;
}

void SdlSpriteCache::Prefetch(const std::string& sprite, engine::Vec2 pixels) {
    if (sprite.empty()) return;
    Entry& entry = Load(sprite);
    if (entry.failed) return;
    if (!entry.svg) {
        // A PNG is decoded here on the calling thread; only SVGs go to the worker.
        if (entry.rasters.empty()) Rasterise(sprite, entry, {});
        return;
    }
    Want want = WantFor(entry, pixels);
    if (entry.rasters.empty()) {
        bool growing = false;
        // The same choice Get makes on first sight, so the key made ahead is the one the first
        // draw looks for.
        want = FirstWant(entry, pixels, &growing);
    }
    // Recorded even when the raster already exists: one left by the old scene must survive the
    // release as well.
    if (m_collecting) m_prefetched.emplace_back(sprite, want.key);
    if (auto made = entry.rasters.find(want.key); made != entry.rasters.end()) {
        // Asked for by the scene coming in: kept through the release after its first frame.
        made->second.lastUsed = std::max(m_frame, m_releaseAfterFrame);
        return;
    }
    // The insert fails when this size is already on the worker, which keeps it from being made
    // twice.
    if (!entry.inFlight.insert(want.key).second) return;
    Worker().Submit(JobFor(sprite, entry, want));
}

// Fills the disk cache without making a texture, so it does nothing when no writable disk cache is
// set. The key is not entered in inFlight, which is kept for results that are to be installed.
void SdlSpriteCache::Warm(const std::string& sprite, engine::Vec2 pixels) {
    if (!m_disk || !m_disk->Writable() || sprite.empty()) return;
    Entry& entry = Load(sprite);
    if (entry.failed || !entry.svg) return;
    bool growing = false;
    const Want want = entry.rasters.empty() ? FirstWant(entry, pixels, &growing) : WantFor(entry, pixels);
    if (entry.rasters.contains(want.key) || entry.inFlight.contains(want.key)) return;
    RasterJob job = JobFor(sprite, entry, want);
    job.keep = false;
    job.withImage = false;
    Worker().Submit(std::move(job));
}

// Takes over the surface of `done`. The in-flight key is erased inside the condition, so it goes
// even when the result is then dropped, and the size can be asked for again later.
void SdlSpriteCache::TakePrefetched(RasterDone& done) {
    auto it = m_entries.find(done.sprite);
    Entry* entry = it == m_entries.end() ? nullptr : &it->second;
    // Dropped: the cache was cleared, or the size was made while drawing meanwhile.
    if (!entry || !entry->inFlight.erase(done.key) || entry->failed || entry->rasters.contains(done.key)) {
        if (done.surface) SDL_FreeSurface(done.surface);
        return;
    }
    if (!done.surface) {
        // One failed size marks the whole sprite as failed, as the document itself could not be
        // rasterised.
        entry->failed = true;
        m_log.Error("art \"" + done.sprite + "\": cannot read " + entry->file + ": " + done.error);
        return;
    }
    m_rasterisedCount += done.rasterised;
    m_diskHitCount += !done.rasterised;
    // Asked for the scene coming in: kept through the release after its first frame.
    if (Raster* r = Install(done.sprite, *entry, done.key, done.surface, std::move(done.image)))
        r->lastUsed = std::max(m_frame, m_releaseAfterFrame);
}

void SdlSpriteCache::PumpPrefetched(double budgetSeconds) {
    if (!m_worker) return;
    const Uint64 start = SDL_GetPerformanceCounter();
    const double ticks = double(SDL_GetPerformanceFrequency());
    while (auto done = m_worker->TakeDone()) {
        TakePrefetched(*done);
        // Checked after each result, so at least one is taken even on a budget of zero and the
        // queue keeps moving; the last upload can overrun the budget.
        if (double(SDL_GetPerformanceCounter() - start) / ticks >= budgetSeconds) break;
    }
}

// Needs a worker, which a key in flight implies: SetDiskCache clears those keys when it drops the
// worker. Stops early if the worker has nothing left to give.
void SdlSpriteCache::WaitForPrefetch(Entry& entry, long long key) {
    // Results come back in the order asked; the ones before it are made on the way.
    while (entry.inFlight.contains(key))
        if (auto done = m_worker->WaitDone())
            TakePrefetched(*done);
        else
            break;
}

// Waits without a time limit, as blocking preparation needs; the frame stalls until the worker has
// no more results.
void SdlSpriteCache::FinishPrefetches() {
    if (!m_worker) return;
    while (auto done = m_worker->WaitDone())
        TakePrefetched(*done);
}

size_t SdlSpriteCache::PrefetchesPending() const {
    return m_worker ? m_worker->Outstanding() : 0;
}

// Starts a new record of prefetched sizes; one left from an earlier preparation is discarded.
void SdlSpriteCache::BeginSceneArt() {
    m_prefetched.clear();
    m_collecting = true;
}

void SdlSpriteCache::SceneChanged() {
    // What was prefetched for the new scene counts as drawn in its first frame.
    for (const auto& [sprite, key] : m_prefetched)
        if (auto e = m_entries.find(sprite); e != m_entries.end())
            if (auto r = e->second.rasters.find(key); r != e->second.rasters.end()) r->second.lastUsed = m_frame + 1;
    m_prefetched.clear();
    m_collecting = false;
    // Changed during frame 100, this is 101: frame 101 draws the new scene, and BeginFrame of 102
    // releases rasters last used before 101.
    m_releaseAfterFrame = m_frame + 1;
}

// Needs m_releaseAfterFrame to be set, as BeginFrame checks. A raster whose mark equals that frame
// is kept, which is why prefetched art is marked with it.
void SdlSpriteCache::ReleaseAfterSceneChange() {
    // Called at the start of the second frame of the new scene: the first drew what it needs.
    for (auto& [name, entry] : m_entries)
        for (auto it = entry.rasters.begin(); it != entry.rasters.end();) {
            if (it->second.lastUsed < m_releaseAfterFrame) {
                m_bytes -= it->second.Bytes();
                SDL_DestroyTexture(it->second.texture);
                it = entry.rasters.erase(it);
            } else {
                ++it;
            }
        }
    // A negative value switches the check in BeginFrame off until the next scene change.
    m_releaseAfterFrame = -1;
}

} // namespace platform
