#pragma once
#include "engine/core/Math.h"
#include "platform/sdl2/RasterDiskCache.h"
#include "platform/sdl2/software/PixelCanvas.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct SDL_Surface;

namespace platform {

// One raster of SVG art to make (see RasteriseSvg for the sizes).
struct RasterJob {
    std::string sprite;
    long long key = 0; // the sprite cache's name for the size
    std::shared_ptr<const std::string> svg;
    engine::Vec2 natural{0, 0};
    int w = 0, h = 0;
    bool exact = false;
    uint64_t contentHash = 0;
    // Also make the premultiplied copy the software renderer draws from.
    bool withImage = false;
    // False: only make sure the disk cache holds it (nothing comes back).
    bool keep = true;

    RasterKey DiskKey() const { return {contentHash, w, h, exact}; }
};

// A raster made: `surface` (owned by whoever holds this; null on failure, with `error`).
struct RasterDone {
    std::string sprite;
    long long key = 0;
    SDL_Surface* surface = nullptr;
    software::PixelImage image; // with RasterJob::withImage
    std::string error;
    bool rasterised = false; // made by the rasteriser (false: read from the disk cache)
    bool stored = false;     // written to the disk cache
};

// Reads the raster from `disk` (when given) or rasterises it; with `store`, a raster
// made here is written to `disk` too. Any thread.
RasterDone MakeRaster(const RasterJob& job, RasterDiskCache* disk, bool store);

// One thread that makes rasters (and writes them to the disk cache) away from the frame:
// SDL_image's rasteriser keeps no shared state, and surfaces may be made on any thread;
// only textures must be made on the renderer's thread, from the results taken here.
// Jobs run in the order given. Destroying the worker drops the raster jobs not started,
// finishes the writes queued and the job running, and frees every result not taken.
class RasterWorker {
public:
    explicit RasterWorker(RasterDiskCache* disk);
    ~RasterWorker();
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    void Submit(RasterJob job);
    // Writes `surface` (taken; freed after) to the disk cache under `key`.
    void Store(const RasterKey& key, SDL_Surface* surface);
    // A finished raster, if one is ready; never waits.
    std::optional<RasterDone> TakeDone();
    // The next finished raster, waiting for it; none when no job is left.
    std::optional<RasterDone> WaitDone();
    // Jobs given and not taken back yet (writes and jobs not kept not counted).
    size_t Outstanding() const;

private:
    struct Task {
        std::optional<RasterJob> job;
        RasterKey storeKey;
        SDL_Surface* storeSurface = nullptr;
    };
    void Run();

    RasterDiskCache* m_disk;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake, m_finished;
    std::deque<Task> m_tasks;
    std::deque<RasterDone> m_done;
    size_t m_outstanding = 0;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace platform
