#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace platform {

// What names one raster of one piece of art: the hash of the art file's bytes, the
// raster's size in texels, and whether it was stretched to that exact size (the
// software renderer's rasters) or made at the art's own proportions (steps).
struct RasterKey {
    uint64_t contentHash = 0;
    int w = 0, h = 0;
    bool exact = false;
};

// Rasters of the game's art kept on disk between runs, so that a second start
// rasterises nothing. One file per raster, "<hash>-<w>x<h><e|s>.raster": a header
// (magic, format version, the rasteriser's version, the key, the pixel format, a checksum
// of the pixels and of the header itself) and the 32-bit pixels.
//
// Nothing read is trusted: a file cut off, of another size, of another version or key,
// or whose checksums disagree is ignored and removed, and the raster is made again.
// Writes go to a temporary file in the folder and are renamed over the final name, so a
// killed process leaves either the old file, the new one or a stray temporary (swept at
// the next trim), never half a raster under a real name. The folder is kept under
// `maxBytes` by removing the least recently used files (a hit renews a file's time).
// A folder that cannot be made or written only costs speed: loads miss, stores fail.
//
// Any thread may call it; several processes may share a folder.
class RasterDiskCache {
public:
    static constexpr uint64_t DefaultMaxBytes = 512ull << 20;

    explicit RasterDiskCache(std::filesystem::path dir, uint64_t maxBytes = DefaultMaxBytes);

    // The hash a key is made of (of an art file's whole text).
    static uint64_t HashContent(std::string_view bytes);
    // The file a key is kept in.
    std::filesystem::path FileFor(const RasterKey& key) const;

    // Whether a file of the right size is kept for `key` (not read: Load still checks it).
    bool Has(const RasterKey& key) const;
    // The raster kept for `key` as a new surface (in the format it was kept in) the caller
    // frees, or null.
    SDL_Surface* Load(const RasterKey& key);
    // Keeps `surface` (any format; not taken) under `key`. False when it could not be
    // written (the folder is then left alone for the rest of the run).
    bool Store(const RasterKey& key, SDL_Surface* surface);

    const std::filesystem::path& Dir() const { return m_dir; }
    // Counts since this cache was made: rasters read, files refused as broken or
    // foreign, rasters written, writes that failed.
    long Hits() const { return m_hits; }
    long Rejected() const { return m_rejected; }
    long Stores() const { return m_stores; }
    long StoreFailures() const { return m_storeFailures; }
    // False once a write failed.
    bool Writable() const { return m_writable; }

    // Removes the least recently used rasters (and stray temporaries) until the folder
    // holds at most `maxBytes`. Called by Store when its running count goes over.
    void Trim();

private:
    std::filesystem::path m_dir;
    uint64_t m_maxBytes;
    std::mutex m_sizeMutex;
    bool m_sized = false;     // m_bytes counted from the folder
    uint64_t m_bytes = 0;     // the folder's rasters, as far as this process knows
    std::atomic<long> m_hits{0}, m_rejected{0}, m_stores{0}, m_storeFailures{0};
    const uint64_t m_tag; // random, in the names of this cache's temporaries
    std::atomic<long> m_tempCounter{0};
    std::atomic<bool> m_writable{true};
};

} // namespace platform
