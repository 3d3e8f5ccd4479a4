// The world map's tiles on the main menu: in every frame of the first glide and of a drag
// the tiles drawn cover the whole view, and none out of view is drawn (so its art is never
// rasterised), on a phone's screen and on a wider tablet's.
#include "ProgressionFixture.h"
#include "game/progression/MapTiles.h"

#include <string>

using namespace progressiontest;

namespace {

struct MapTilesInView : ProgressionFixture {
    game::MapTilesScript& Tiles() {
        auto* script = h.Get<game::MapTilesScript>("WorldMap");
        EXPECT_NE(script, nullptr);
        return *script;
    }

    // What this frame draws against what the camera shows; returns the tiles drawn.
    int ExpectViewCoveredByDrawnTilesOnly(const std::string& when) {
        const engine::Rect view = Camera()->Cam->ViewRect();
        std::vector<engine::Rect> drawn;
        for (const auto& tile : Tiles().tiles) {
            const engine::Rect r = tile.renderer->WorldBounds();
            if (!tile.renderer->IsActiveAndEnabled()) continue;
            EXPECT_TRUE(r.Overlaps(view)) << when << ": " << tile.renderer->sprite << " drawn out of view";
            drawn.push_back(r);
        }
        // Every point of the view (a fine grid, edges included) lies on a drawn tile.
        constexpr int Steps = 24;
        for (int i = 0; i <= Steps; ++i)
            for (int j = 0; j <= Steps; ++j) {
                const engine::Vec2 p{view.x + view.w * float(i) / Steps, view.y + view.h * float(j) / Steps};
                bool covered = false;
                for (const engine::Rect& r : drawn)
                    covered = covered || r.Contains(p);
                if (!covered) {
                    ADD_FAILURE() << when << ": no tile drawn at (" << p.x << ", " << p.y << ")";
                    return int(drawn.size());
                }
            }
        return int(drawn.size());
    }
};

TEST_F(MapTilesInView, TheFirstGlideAndADragDrawOnlyTheTilesInView) {
    StartMenuAt(0);
    int most = 0;
    // The glide from the map's middle to the first marker, frame by frame.
    for (int frame = 0; frame < 70; ++frame) {
        most = std::max(most, ExpectViewCoveredByDrawnTilesOnly("glide frame " + std::to_string(frame)));
        h.Step(1);
    }
    SettleStart();
    CloseStartPopup();
    // A long drag up the map, in big steps: the tiles follow within the same frame.
    auto& input = h.Engine().GetInput();
    const engine::Vec2 from{0, 300};
    input.FeedDown(from);
    h.Step(1);
    for (int i = 1; i <= 12; ++i) {
        input.FeedMove(from + engine::Vec2{-15.f * float(i), -90.f * float(i)});
        h.Step(1);
        most = std::max(most, ExpectViewCoveredByDrawnTilesOnly("drag step " + std::to_string(i)));
    }
    input.FeedUp(from + engine::Vec2{-180, -1080});
    h.Step(1);
    // A 9:16 view spans at most three tiles across and five down.
    EXPECT_LE(most, 15);
    EXPECT_LT(most, int(Tiles().tiles.size()) / 2);
}

TEST_F(MapTilesInView, AWiderScreenDrawsTheWiderView) {
    // 3:4: layout space (and the camera's view) grows at the sides.
    h.Engine().SetScreenPixels({1536, 2048});
    StartMenuAt(12);
    SettleStart();
    EXPECT_GT(Camera()->Cam->ViewRect().w, 1080 + 300);
    ExpectViewCoveredByDrawnTilesOnly("3:4 at marker 12");
}

} // namespace
