#include "platform/sdl2/RasterWorker.h"

#include "platform/sdl2/SvgRaster.h"

#include <SDL.h>

namespace platform {

RasterDone MakeRaster(const RasterJob& job, RasterDiskCache* disk, bool store) {
    RasterDone done;
    done.sprite = job.sprite;
    done.key = job.key;
    if (disk) done.surface = disk->Load(job.DiskKey());
    if (!done.surface && job.svg) {
        done.surface = RasteriseSvg(*job.svg, job.natural, job.w, job.h, job.exact, &done.error);
        done.rasterised = done.surface != nullptr;
        // Stored at the size the cache asked for; a raster of another size is not kept.
        if (done.surface && disk && store && done.surface->w == job.w && done.surface->h == job.h)
            done.stored = disk->Store(job.DiskKey(), done.surface);
    }
    if (done.surface && job.withImage) done.image = software::PixelImage::FromSurface(done.surface);
    return done;
}

RasterWorker::RasterWorker(RasterDiskCache* disk) : m_disk(disk), m_thread([this] { Run(); }) {}

RasterWorker::~RasterWorker() {
    {
        // Rasters nobody will draw are dropped; writes still queued are finished, so that
        // what this run made is there for the next.
        std::lock_guard lock(m_mutex);
        m_stop = true;
        std::erase_if(m_tasks, [](const Task& t) { return t.job.has_value(); });
    }
    m_wake.notify_all();
    m_thread.join();
    for (RasterDone& d : m_done)
        if (d.surface) SDL_FreeSurface(d.surface);
}

void RasterWorker::Submit(RasterJob job) {
    {
        std::lock_guard lock(m_mutex);
        m_outstanding += job.keep;
        m_tasks.push_back({std::move(job), {}, nullptr});
    }
    m_wake.notify_one();
}

void RasterWorker::Store(const RasterKey& key, SDL_Surface* surface) {
    if (!surface) return;
    if (!m_disk) {
        SDL_FreeSurface(surface);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back({std::nullopt, key, surface});
    }
    m_wake.notify_one();
}

std::optional<RasterDone> RasterWorker::TakeDone() {
    std::lock_guard lock(m_mutex);
    if (m_done.empty()) return std::nullopt;
    RasterDone d = std::move(m_done.front());
    m_done.pop_front();
    --m_outstanding;
    return d;
}

std::optional<RasterDone> RasterWorker::WaitDone() {
    std::unique_lock lock(m_mutex);
    m_finished.wait(lock, [this] { return !m_done.empty() || m_outstanding == 0; });
    if (m_done.empty()) return std::nullopt;
    RasterDone d = std::move(m_done.front());
    m_done.pop_front();
    --m_outstanding;
    return d;
}

size_t RasterWorker::Outstanding() const {
    std::lock_guard lock(m_mutex);
    return m_outstanding;
}

void RasterWorker::Run() {
    // SDL keeps its error text per thread; this thread's goes when it ends.
    for (;;) {
        Task task;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_tasks.empty(); });
            if (m_tasks.empty()) break; // stopped, nothing left to write
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        if (task.job && !task.job->keep) {
            // Only for the disk cache: made and written unless it is there already.
            if (m_disk && !m_disk->Has(task.job->DiskKey()))
                if (RasterDone done = MakeRaster(*task.job, nullptr, false); done.surface) {
                    if (done.surface->w == task.job->w && done.surface->h == task.job->h)
                        m_disk->Store(task.job->DiskKey(), done.surface);
                    SDL_FreeSurface(done.surface);
                }
        } else if (task.job) {
            RasterDone done = MakeRaster(*task.job, m_disk, true);
            {
                std::lock_guard lock(m_mutex);
                m_done.push_back(std::move(done)); // freed by the destructor when stopped
            }
            m_finished.notify_all();
        } else {
            m_disk->Store(task.storeKey, task.storeSurface);
            SDL_FreeSurface(task.storeSurface);
        }
    }
    SDL_TLSCleanup();
}

} // namespace platform
