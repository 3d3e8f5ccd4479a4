// The world map's tiles drawn side by side by the game's renderer against the uncut map
// picture (written by the art generator) drawn as one sprite, at two sizes: one where a
// tile is a whole number of pixels and one where it is not. The seams must neither gap
// (the clear colour showing through) nor shift or double the picture along them.
#include "game/progression/LevelContent.h"
#include "game/progression/MapTiles.h"
#include "platform/SdlTestKit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace fs = std::filesystem;
using platform::testing::Offscreen;
using platform::testing::Quad;

namespace {

// Never in the map's pastel palette: a pixel of it is a gap.
constexpr unsigned Gap = 0xFF00FF;
const char* const WholeSprite = "map/whole";

struct Picture {
    int w = 0, h = 0;
    std::vector<platform::testing::Rgb> px;
    const platform::testing::Rgb& At(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
};

Picture Read(const Offscreen& kit) {
    Picture p{kit.target.Width(), kit.target.Height(), {}};
    p.px.reserve(size_t(p.w) * size_t(p.h));
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            p.px.push_back(kit.Pixel(x, y));
    return p;
}

int Diff(const platform::testing::Rgb& a, const platform::testing::Rgb& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// A size to draw at, and how close to the uncut picture the tiles must come there.
struct Size {
    int width;        // pixels; the height keeps the map's proportions
    double meanLimit; // mean of the largest channel difference, over every pixel
    double offLimit;  // the share of pixels off by more than 32
    double seamLimit; // the mean difference along the pixel lines either side of a seam
};

class MapTilesPixels : public ::testing::TestWithParam<Size> {
protected:
    // An assets folder with the tiles and the uncut picture, made once for the suite.
    static void SetUpTestSuite() {
        std::random_device seed;
        assets = fs::temp_directory_path() / ("runway_map_tiles_" + std::to_string(seed()));
        fs::create_directories(assets / "art" / "map");
        fs::copy(RUNWAY_SOURCE_DIR "/assets/art/map/world", assets / "art" / "map" / "world",
                 fs::copy_options::recursive);
        const std::string command = "python3 '" RUNWAY_SOURCE_DIR "/tools/gen-art/map_art.py' --whole '" +
                                    (assets / "art" / (std::string(WholeSprite) + ".svg")).string() + "'";
        generated = std::system(command.c_str()) == 0;
    }
    static void TearDownTestSuite() { fs::remove_all(assets); }

    static fs::path assets;
    static bool generated;
};
fs::path MapTilesPixels::assets;
bool MapTilesPixels::generated = false;

TEST_P(MapTilesPixels, TilesSideBySideMatchTheWholePicture) {
    ASSERT_TRUE(generated) << "the art generator did not write the uncut map (python3 needed)";
    const game::LevelContentLoadResult content =
        game::LevelContent::LoadFolder(RUNWAY_SOURCE_DIR "/assets/data/levels");
    ASSERT_TRUE(content.ok) << content.error;
    const game::WorldMapData& map = content.data.map;
    const int width = GetParam().width;
    const int height = int(std::lround(float(width) * map.Size.y / map.Size.x));
    Offscreen kit(width, height, assets.string());

    // The tiles as the main menu builds them, under a camera that shows the whole map: the
    // layout is 1080 units wide, so the map's height in layout units is its height in
    // world units times 1080 / its width.
    engine::Engine engine;
    engine.SetTextMeasurer(kit.measurer.get());
    engine.Scenes().Register("Tiles", [&map](engine::Scene& scene, engine::Engine&) {
        engine::Node* cameraNode = scene.Root().CreateChild("Camera");
        auto* camera = cameraNode->AddComponent<engine::Camera>();
        camera->orthographicSize = engine::Engine::LayoutHeight / 2 * map.Size.x / 1080;
        camera->backgroundColor = engine::Color::Hex(Gap);
        game::progression::BuildMapTiles(*scene.Root().CreateChild("WorldMap"), map, camera);
    });
    engine.Scenes().LoadScene("Tiles");
    engine.Tick(0);
    kit.DrawScene(engine);
    kit.SaveIfAsked("map_tiles_" + std::to_string(width) + ".png");
    EXPECT_TRUE(kit.captured.errors.empty()) << kit.captured.errors.front();
    EXPECT_EQ(kit.drawer->LastStats().missing, 0);
    const Picture tiled = Read(kit);

    engine::DrawList whole;
    whole.clearColor = engine::Color::Hex(Gap);
    const float layoutH = 1080 * map.Size.y / map.Size.x;
    whole.commands.push_back(Quad({-540, -layoutH / 2, 1080, layoutH}, engine::Color::White(), WholeSprite));
    kit.Draw(whole);
    kit.SaveIfAsked("map_whole_" + std::to_string(width) + ".png");
    const Picture reference = Read(kit);
    engine.SetTextMeasurer(nullptr);

    // Over the whole picture: no gap, and nearly every pixel as the uncut picture has it.
    const platform::testing::Rgb gap = platform::testing::Rgb::Hex(Gap);
    long gaps = 0, off = 0;
    double total = 0;
    for (size_t i = 0; i < tiled.px.size(); ++i) {
        gaps += tiled.px[i].Near(gap, 40) && !reference.px[i].Near(gap, 40);
        const int d = Diff(tiled.px[i], reference.px[i]);
        off += d > 32;
        total += d;
    }
    EXPECT_EQ(gaps, 0);
    EXPECT_LT(total / double(tiled.px.size()), GetParam().meanLimit);
    EXPECT_LT(double(off) / double(tiled.px.size()), GetParam().offLimit);

    // Along each seam (the two pixel lines either side of it), no worse than elsewhere.
    const float scale = float(width) / map.Size.x;
    auto seamLine = [&](bool vertical, int at) {
        double sum = 0;
        const int n = vertical ? tiled.h : tiled.w;
        for (int k = 0; k < n; ++k)
            sum += vertical ? Diff(tiled.At(at, k), reference.At(at, k))
                            : Diff(tiled.At(k, at), reference.At(k, at));
        return sum / n;
    };
    for (float x = map.TileSize.x; x < map.Size.x; x += map.TileSize.x) {
        const int at = int(std::lround(x * scale));
        for (int line : {at - 1, at})
            EXPECT_LT(seamLine(true, line), GetParam().seamLimit)
                << "the seam at map x " << x << ", pixel column " << line;
    }
    for (float y = map.TileSize.y; y < map.Size.y; y += map.TileSize.y) {
        const int at = int(std::lround(y * scale));
        for (int line : {at - 1, at})
            EXPECT_LT(seamLine(false, line), GetParam().seamLimit)
                << "the seam at map y " << y << ", pixel row " << line;
    }
}

// 540: a tile's cell is 135 x 145 pixels and its bleed 3, so the tiles land on whole
// pixels and must give the uncut picture's pixels. 378: a cell is 94.5 x 101.5 pixels, so
// each tile lands up to half a pixel off and antialiased edges differ a little everywhere;
// the seams must be no worse than elsewhere (tiles drawn in the wrong order, or without
// their bleed, leave lines of 10 to 20 there).
INSTANTIATE_TEST_SUITE_P(Sizes, MapTilesPixels,
                         ::testing::Values(Size{540, 0.1, 0.001, 0.5}, Size{378, 4.0, 0.03, 6.0}),
                         [](const auto& info) { return std::to_string(info.param.width) + "px"; });

} // namespace
