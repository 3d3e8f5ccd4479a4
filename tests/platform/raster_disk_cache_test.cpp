// The raster cache on disk, through the sprite cache the game draws with: a second start
// rasterises nothing, changed art is made again, a broken or foreign file is never
// trusted (made again and rewritten), an unwritable folder only costs speed, and the
// folder stays under its cap by dropping the least recently used rasters.
#include "SdlTestKit.h"
#include "platform/sdl2/RasterDiskCache.h"
#include "platform/sdl2/SdlSpriteCache.h"

#include <SDL.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

namespace fs = std::filesystem;
using platform::RasterDiskCache;
using platform::RasterKey;
using platform::SdlSpriteCache;

namespace {

// The fill covers the whole 40 x 20 drawing, so one sampled pixel is enough to tell which art a
// raster was made from. Run asks for 80 x 40, twice the size in the same proportions, so no empty
// border appears.
std::string Square(const char* fill) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)") +
           R"(<rect x="0" y="0" width="40" height="20" fill=")" + fill + R"("/></svg>)";
}

// A throwaway assets folder with art/ and a cache folder beside it.
class RasterCacheTest : public ::testing::Test {
protected:
    // The random suffix gives each test its own folder, so tests running side by side do not meet.
    // The cache folder is not made here: RasterDiskCache has to create it when it first needs it.
    void SetUp() override {
        root = fs::temp_directory_path() / ("runway-raster-cache-" + std::to_string(std::random_device{}()));
        fs::create_directories(root / "assets" / "art");
        WriteArt("red", Square("#ff0000"));
        WriteArt("blue", Square("#0000ff"));
    }
    // gtest calls this after a failed ASSERT too, so an aborted test still removes its folder.
    void TearDown() override { fs::remove_all(root); }

    // Replaces a file of the same name. The temporary stream closes at the end of the statement,
    // so the bytes are on disk before the next Run reads them.
    void WriteArt(const std::string& name, const std::string& svg) {
        std::ofstream(root / "assets" / "art" / (name + ".svg"), std::ios::binary) << svg;
    }
    fs::path CacheDir() const { return root / "cache"; }

    // One start of the game's sprite cache: draws `sprites` at 80 x 40 pixels and
    // returns the top-left pixel of each (premultiplied ARGB). Its writes are finished
    // when it returns.
    struct Start {
        long rasterised = 0, diskHits = 0;
        // One entry for each requested sprite, in the order asked for.
        std::vector<uint32_t> pixels;
    };
    // Every call builds a new SdlSpriteCache, so rasters from an earlier call can come back only
    // through `disk`. A null image is noted as pixel 0, which equals neither Red nor Blue and so
    // fails the colour comparisons.
    Start Run(const std::vector<std::string>& sprites, RasterDiskCache* disk, bool exact = true) {
        platform::PlatformLog log;
        Start out;
        {
            SdlSpriteCache cache(target.Renderer(), (root / "assets").string(), log);
            cache.pixelExact = exact;
            // The loop below expects a texture from the very first Get of each sprite, with no
            // later frames to wait for.
            cache.immediate = true;
            cache.SetDiskCache(disk);
            cache.BeginFrame();
            for (const std::string& s : sprites) {
                const platform::software::PixelImage* image = nullptr;
                EXPECT_NE(cache.Get(s, {80, 40}, nullptr, &image), nullptr) << s;
                out.pixels.push_back(image && !image->pixels.empty() ? image->pixels[0] : 0);
            }
            // The counters belong to the cache, so they are copied out before the block destroys
            // it.
            out.rasterised = cache.RasterisedCount();
            out.diskHits = cache.DiskHitCount();
        }
        return out;
    }

    // Declared before `target`, so it is constructed first and destroyed last, and the renderer
    // that Run borrows stays within its lifetime. The target can be as small as 16 x 16 because
    // the tests read pixels from the cache's images, not from the target.
    platform::testing::DummyVideo video;
    platform::SdlSurfaceTarget target{16, 16};
    fs::path root;
};

// Alpha is the top byte. At full alpha, premultiplied and plain colours are the same number.
constexpr uint32_t Red = 0xFFFF0000, Blue = 0xFF0000FF;

TEST_F(RasterCacheTest, ASecondStartRasterisesNothingAndDrawsTheSame) {
    for (const bool exact : {true, false}) {
        SCOPED_TRACE(exact ? "pixel-exact rasters" : "stepped rasters");
        // The second pass needs an empty folder, so that its two stores and two rasterisations are
        // its own.
        fs::remove_all(CacheDir());
        RasterDiskCache first(CacheDir());
        const Start one = Run({"red", "blue"}, &first, exact);
        EXPECT_EQ(one.rasterised, 2);
        EXPECT_EQ(first.Stores(), 2);

        // A new object over the same folder stands for the second start: whatever it finds must
        // come from the files.
        RasterDiskCache second(CacheDir());
        const Start two = Run({"red", "blue"}, &second, exact);
        EXPECT_EQ(two.rasterised, 0);
        EXPECT_EQ(two.diskHits, 2);
        // The exact colour is checked only for pixel-exact rasters. Stepped ones need only match
        // what the first start drew.
        if (exact) {
            EXPECT_EQ(two.pixels, (std::vector<uint32_t>{Red, Blue}));
        }
        EXPECT_EQ(two.pixels, one.pixels);
    }
}

// Name, size and mode stay the same between the two runs, so the key has to depend on the bytes of
// the art. A stale hit would show as red instead of 0xFF00FF00.
TEST_F(RasterCacheTest, ChangedArtIsRasterisedAgainUnderANewKey) {
    RasterDiskCache disk(CacheDir());
    Run({"red"}, &disk);
    WriteArt("red", Square("#00ff00")); // same name, other bytes
    RasterDiskCache again(CacheDir());
    const Start changed = Run({"red"}, &again);
    EXPECT_EQ(changed.rasterised, 1);
    EXPECT_EQ(changed.pixels, std::vector<uint32_t>{0xFF00FF00});
    EXPECT_EQ(again.Rejected(), 0) << "another key, not a broken file";
}

TEST_F(RasterCacheTest, ABrokenOrForeignFileIsIgnoredAndRewritten) {
    // `what` names the case in a failure message; `apply` damages the cached file in place.
    struct Damage {
        const char* what;
        std::function<void(const fs::path&)> apply;
    };
    // A position of 0 or more counts from the start of the file, a negative one from its end: in a
    // file of 12864 bytes, -7 is byte 12857. XOR with a non-zero value guarantees that the byte
    // really changes.
    auto flipByte = [](std::streamoff at) {
        return [at](const fs::path& file) {
            std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
            f.seekg(at >= 0 ? at : std::streamoff(fs::file_size(file)) + at);
            const char c = char(f.get());
            // Reading moved the position on by one, so it is set back to the same byte. A file
            // stream also needs a seek between a read and a write.
            f.seekp(at >= 0 ? at : std::streamoff(fs::file_size(file)) + at);
            f.put(char(c ^ 0x5A));
        };
    };
    const Damage damages[] = {
        {"cut off in its pixels", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"cut off in its header", [](const fs::path& f) { fs::resize_file(f, 10); }},
        {"empty", [](const fs::path& f) { fs::resize_file(f, 0); }},
        {"a pixel changed", flipByte(-7)},
        {"its size in the header changed", flipByte(24)},
        {"longer than its pixels", [](const fs::path& f) { std::ofstream(f, std::ios::app) << "extra"; }},
        {"another program's file", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << "not a raster"; }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        fs::remove_all(CacheDir());
        RasterDiskCache disk(CacheDir());
        Run({"red"}, &disk);
        // Must hold before the next line, which dereferences the directory iterator without
        // checking that a file is there.
        ASSERT_EQ(disk.Stores(), 1);
        const fs::path file = *fs::directory_iterator(CacheDir());
        d.apply(file);

        RasterDiskCache second(CacheDir());
        const Start again = Run({"red"}, &second);
        // The three checks belong together: the file was refused, the art was rasterised once in
        // its place, and the pixel drawn came from the art.
        EXPECT_EQ(second.Rejected(), 1);
        EXPECT_EQ(again.rasterised, 1);
        EXPECT_EQ(again.pixels, std::vector<uint32_t>{Red});

        RasterDiskCache third(CacheDir());
        EXPECT_EQ(Run({"red"}, &third).diskHits, 1) << "rewritten after it was refused";
    }
}

TEST_F(RasterCacheTest, WarmedArtIsOnDiskWithoutATextureAndReadAtFirstSight) {
    RasterDiskCache disk(CacheDir());
    {
        platform::PlatformLog log;
        SdlSpriteCache cache(target.Renderer(), (root / "assets").string(), log);
        cache.pixelExact = true;
        cache.SetDiskCache(&disk);
        cache.Warm("red", {80, 40});
        cache.Prefetch("blue", {80, 40}); // after it on the worker: done once this is
        // Warm and Prefetch work in the background, so Holds and Stores are meaningful only after
        // this wait.
        cache.FinishPrefetches();
        EXPECT_FALSE(cache.Holds("red")) << "warming keeps no texture";
        EXPECT_TRUE(cache.Holds("blue"));
        EXPECT_EQ(disk.Stores(), 2);
    }
    // Run asks for the same size and mode as Warm did, so it looks for the same key and finds the
    // warmed file.
    RasterDiskCache again(CacheDir());
    const Start later = Run({"red"}, &again);
    EXPECT_EQ(later.rasterised, 0);
    EXPECT_EQ(later.pixels, std::vector<uint32_t>{Red});
}

TEST_F(RasterCacheTest, AnUnwritableFolderOnlyCostsSpeed) {
    // A folder that cannot be made, whoever runs the test: its parent is a file.
    std::ofstream(root / "plain-file") << "x";
    RasterDiskCache disk(root / "plain-file" / "cache");
    const Start one = Run({"red", "blue"}, &disk);
    EXPECT_EQ(one.pixels, (std::vector<uint32_t>{Red, Blue}));
    EXPECT_FALSE(disk.Writable());
    // At least one, not exactly two: the test leaves open whether a second write is tried after
    // the first has failed.
    EXPECT_GE(disk.StoreFailures(), 1);
    // Nothing could be kept, so the next start has to rasterise again.
    RasterDiskCache again(root / "plain-file" / "cache");
    EXPECT_EQ(Run({"red"}, &again).rasterised, 1);
}

// A surface of one colour (its format's own pixel value) for the cache's own tests.
SDL_Surface* Plain(int w, int h, uint32_t pixel, uint32_t format = SDL_PIXELFORMAT_ARGB8888) {
    // The caller owns the surface and frees it. `pixel` is stored as given, with no conversion
    // from another format.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    SDL_FillRect(s, nullptr, pixel);
    return s;
}

TEST_F(RasterCacheTest, TheFolderIsCappedByDroppingTheLeastRecentlyUsed) {
    // 64 + 4096 = 4160 bytes a file, which makes the cap 14560. Three files take 12480 and fit; a
    // fourth would make 16640, so exactly one has to go.
    const uint64_t oneFile = 64 + 32 * 32 * 4;
    RasterDiskCache disk(CacheDir(), 3 * oneFile + oneFile / 2); // room for three
    const auto now = fs::file_time_type::clock::now();
    auto key = [](int i) { return RasterKey{uint64_t(1000 + i), 32, 32, true}; };
    for (int i = 0; i < 3; ++i) {
        SDL_Surface* s = Plain(32, 32, 0xFF000000u | uint32_t(i));
        ASSERT_TRUE(disk.Store(key(i), s));
        SDL_FreeSurface(s);
        // The stores happen almost together, so the ages are set by hand: 10, 9 and 8 minutes for
        // rasters 0, 1 and 2.
        fs::last_write_time(disk.FileFor(key(i)), now - std::chrono::minutes(10 - i));
    }
    // Raster 0 is the oldest written, but read now: raster 1 is the least recently used.
    SDL_FreeSurface(disk.Load(key(0)));
    SDL_Surface* s = Plain(32, 32, 0xFFFFFFFF);
    // This store passes the cap and triggers the dropping. Raster 0 survives only if the Load
    // above counted as a use.
    ASSERT_TRUE(disk.Store(key(3), s));
    SDL_FreeSurface(s);

    uint64_t total = 0;
    for (const auto& e : fs::directory_iterator(CacheDir())) total += e.file_size();
    EXPECT_LE(total, 3 * oneFile + oneFile / 2);
    EXPECT_TRUE(fs::exists(disk.FileFor(key(0))));
    EXPECT_FALSE(fs::exists(disk.FileFor(key(1))));
    EXPECT_TRUE(fs::exists(disk.FileFor(key(3))));
}

TEST_F(RasterCacheTest, ARasterIsReadBackAsItWasMadeAndOnlyUnderItsOwnKey) {
    RasterDiskCache disk(CacheDir());
    // The rasteriser's own format: converted, SDL's blitters would round its pixels otherwise.
    SDL_Surface* s = Plain(8, 4, 0x80FF0000, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_TRUE(disk.Store({7, 8, 4, true}, s));
    SDL_FreeSurface(s);
    // Each key differs from the stored one in one respect: the number, the two sides swapped
    // (still 32 pixels), or the mode. Each must be a plain miss, not a rejected file.
    for (const RasterKey other : {RasterKey{8, 8, 4, true}, RasterKey{7, 4, 8, true}, RasterKey{7, 8, 4, false}})
        EXPECT_EQ(disk.Load(other), nullptr);
    EXPECT_EQ(disk.Rejected(), 0);
    SDL_Surface* back = disk.Load({7, 8, 4, true});
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->format->format, uint32_t(SDL_PIXELFORMAT_ABGR8888));
    // The last of the 32 pixels, compared as a raw value, so a changed channel order or rounded
    // alpha would show.
    EXPECT_EQ(static_cast<uint32_t*>(back->pixels)[8 * 4 - 1], 0x80FF0000u);
    SDL_FreeSurface(back);
}

} // namespace
