#include "platform/sdl2/RasterDiskCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <xxhash.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr char Magic[8] = {'R', 'W', 'D', 'R', 'A', 'S', 'T', '\n'};
constexpr uint32_t FormatVersion = 1;
constexpr size_t HeaderBytes = 64;
constexpr int MaxSide = 16384;
constexpr const char* Extension = ".raster";
// A temporary this old belongs to no writer still running.
constexpr auto StaleTemporary = std::chrono::hours(1);

// The rasteriser's own version: another version may draw the same art differently.
uint32_t RasteriserVersion() {
    const SDL_version* v = IMG_Linked_Version();
    return uint32_t(v->major) << 16 | uint32_t(v->minor) << 8 | uint32_t(v->patch);
}

void Put32(unsigned char* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}
void Put64(unsigned char* at, uint64_t v) {
    for (int i = 0; i < 8; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}
uint32_t Get32(const unsigned char* at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | at[i];
    return v;
}
uint64_t Get64(const unsigned char* at) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | at[i];
    return v;
}

// The 32-bit formats kept as they are: a raster read back is then the same surface the
// rasteriser made (SDL's blitters round differently by format, so a conversion would
// show). Anything else is kept as ARGB8888.
bool Kept(uint32_t format) {
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888 ||
           format == SDL_PIXELFORMAT_RGBA8888 || format == SDL_PIXELFORMAT_BGRA8888;
}

// The header of `key` with the pixels' format and checksum; its own checksum over the
// first 48 bytes.
void WriteHeader(unsigned char* h, const RasterKey& key, uint32_t format, uint64_t pixelSum) {
    std::memset(h, 0, HeaderBytes);
    std::memcpy(h, Magic, sizeof Magic);
    Put32(h + 8, FormatVersion);
    Put32(h + 12, RasteriserVersion());
    Put64(h + 16, key.contentHash);
    Put32(h + 24, uint32_t(key.w));
    Put32(h + 28, uint32_t(key.h));
    Put32(h + 32, key.exact ? 1u : 0u);
    Put32(h + 36, format);
    Put64(h + 40, pixelSum);
    Put64(h + 48, XXH3_64bits(h, 48));
}

// The pixels' checksum, row by row (a surface's rows may be padded).
uint64_t PixelSum(const SDL_Surface* s) {
    std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state(XXH3_createState(), &XXH3_freeState);
    XXH3_64bits_reset(state.get());
    const auto* row = static_cast<const unsigned char*>(s->pixels);
    for (int y = 0; y < s->h; ++y, row += s->pitch) XXH3_64bits_update(state.get(), row, size_t(s->w) * 4);
    return XXH3_64bits_digest(state.get());
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

RasterDiskCache::RasterDiskCache(fs::path dir, uint64_t maxBytes)
    : m_dir(std::move(dir)), m_maxBytes(maxBytes), m_tag(std::random_device{}()) {}

uint64_t RasterDiskCache::HashContent(std::string_view bytes) {
    return XXH3_64bits(bytes.data(), bytes.size());
}

fs::path RasterDiskCache::FileFor(const RasterKey& key) const {
    char name[80];
    std::snprintf(name, sizeof name, "%016llx-%dx%d%c%s", static_cast<unsigned long long>(key.contentHash), key.w,
                  key.h, key.exact ? 'e' : 's', Extension);
    return m_dir / name;
}

bool RasterDiskCache::Has(const RasterKey& key) const {
    std::error_code ec;
    const auto size = fs::file_size(FileFor(key), ec);
    return !ec && size == HeaderBytes + size_t(key.w) * size_t(key.h) * 4;
}

SDL_Surface* RasterDiskCache::Load(const RasterKey& key) {
    if (key.w <= 0 || key.h <= 0 || key.w > MaxSide || key.h > MaxSide) return nullptr;
    const fs::path path = FileFor(key);
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return nullptr; // not kept yet (or the folder is unreadable): a plain miss
    auto reject = [&]() -> SDL_Surface* {
        file.reset();
        std::error_code ec;
        fs::remove(path, ec); // made again and rewritten by the caller
        ++m_rejected;
        return nullptr;
    };
    unsigned char h[HeaderBytes];
    unsigned char expected[HeaderBytes];
    if (std::fread(h, 1, HeaderBytes, file.get()) != HeaderBytes) return reject();
    const uint32_t format = Get32(h + 36);
    if (!Kept(format)) return reject();
    WriteHeader(expected, key, format, Get64(h + 40));
    // Everything but the format and the pixels' checksum must be what this key would write.
    if (std::memcmp(h, expected, HeaderBytes) != 0) return reject();
    const size_t rowBytes = size_t(key.w) * 4;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || size != HeaderBytes + rowBytes * size_t(key.h)) return reject();

    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, key.w, key.h, 32, format);
    if (!s) return nullptr;
    auto* row = static_cast<unsigned char*>(s->pixels);
    for (int y = 0; y < key.h; ++y, row += s->pitch)
        if (std::fread(row, 1, rowBytes, file.get()) != rowBytes) {
            SDL_FreeSurface(s);
            return reject();
        }
    if (PixelSum(s) != Get64(h + 40)) {
        SDL_FreeSurface(s);
        return reject();
    }
    // Used now: the last to go when the folder is trimmed.
    fs::last_write_time(path, fs::file_time_type::clock::now(), ec);
    ++m_hits;
    return s;
}

bool RasterDiskCache::Store(const RasterKey& key, SDL_Surface* surface) {
    if (!m_writable || !surface || key.w != surface->w || key.h != surface->h || key.w > MaxSide ||
        key.h > MaxSide)
        return false;
    auto fail = [this] {
        m_writable = false;
        ++m_storeFailures;
        return false;
    };
    std::error_code ec;
    fs::create_directories(m_dir, ec);
    if (ec) return fail();

    SDL_Surface* argb = Kept(surface->format->format) ? surface
                                                      : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> converted(argb == surface ? nullptr : argb,
                                                                       &SDL_FreeSurface);
    unsigned char h[HeaderBytes];
    WriteHeader(h, key, argb->format->format, PixelSum(argb));

    // A name no other writer uses at the same time: the tag tells processes apart, the
    // counter threads.
    const fs::path path = FileFor(key);
    const fs::path temp = m_dir / (".tmp-" + std::to_string(m_tag) + "-" + std::to_string(++m_tempCounter) + "-" +
                                   path.filename().string());
    bool ok = false;
    {
        File file(std::fopen(temp.c_str(), "wb"));
        if (file) {
            ok = std::fwrite(h, 1, HeaderBytes, file.get()) == HeaderBytes;
            const auto* row = static_cast<const unsigned char*>(argb->pixels);
            for (int y = 0; ok && y < argb->h; ++y, row += argb->pitch)
                ok = std::fwrite(row, 1, size_t(argb->w) * 4, file.get()) == size_t(argb->w) * 4;
            ok = std::fflush(file.get()) == 0 && ok;
            ok = std::fclose(file.release()) == 0 && ok;
        }
    }
    if (ok) fs::rename(temp, path, ec);
    if (!ok || ec) {
        fs::remove(temp, ec);
        return fail();
    }
    ++m_stores;

    bool over = false;
    {
        std::lock_guard lock(m_sizeMutex);
        if (!m_sized) {
            // Counted once, on the first write: what earlier runs left is in it too.
            m_sized = true;
            m_bytes = 0;
            for (const auto& e : fs::directory_iterator(m_dir, ec))
                if (e.path().extension() == Extension) m_bytes += e.file_size(ec);
        } else {
            m_bytes += HeaderBytes + size_t(key.w) * size_t(key.h) * 4;
        }
        over = m_bytes > m_maxBytes;
    }
    if (over) Trim();
    return true;
}

void RasterDiskCache::Trim() {
    std::lock_guard lock(m_sizeMutex);
    struct Kept {
        fs::file_time_type time;
        uint64_t bytes;
        fs::path path;
    };
    std::vector<Kept> kept;
    uint64_t total = 0;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (const auto& e : fs::directory_iterator(m_dir, ec)) {
        const std::string name = e.path().filename().string();
        const auto time = e.last_write_time(ec);
        if (ec) continue;
        if (name.rfind(".tmp-", 0) == 0) {
            if (now - time > StaleTemporary) fs::remove(e.path(), ec);
            continue;
        }
        if (e.path().extension() != Extension) continue; // not ours: left alone
        const uint64_t bytes = e.file_size(ec);
        if (ec) continue;
        kept.push_back({time, bytes, e.path()});
        total += bytes;
    }
    // Down to 90% of the cap, so that the next few writes do not each trim again.
    const uint64_t target = m_maxBytes - m_maxBytes / 10;
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.time < b.time; });
    for (const Kept& k : kept) {
        if (total <= target) break;
        if (fs::remove(k.path, ec)) total -= k.bytes;
    }
    m_sized = true;
    m_bytes = total;
}

} // namespace platform
