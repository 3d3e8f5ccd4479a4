// Bars that slide off the screen still leave it wholly on taller and wider screens: their
// targets are reference positions measured from the edge they keep to, so the distance
// past the edge stays what it is on the reference screen.
#include "FrameFixture.h"
#include "engine/ui/CanvasWalker.h"
#include "game/economy/CurrencyPanelScript.h"
#include "game/shell/MainMenuControllerScript.h"
#include "game/wardrobe/CategoryPanelScript.h"

using namespace frametest;

namespace {

struct SlideCase {
    const char* name;
    const char* scene;
    std::vector<const char*> nodes; // each must end wholly off the screen
    void (*slide)(runway::testing::Harness&);
};

void SlideMenuBars(runway::testing::Harness&) {
    game::MainMenuControllerScript::BottomMove();
    game::CurrencyPanelScript::HeaderMoveUp();
}

void SlideDressUpBars(runway::testing::Harness& h) {
    auto* panel = h.Get<game::CategoryPanelScript>("Canvas/WardrobeArea");
    ASSERT_NE(panel, nullptr);
    panel->CategoryMove();
    panel->CategoryItemMove({});
}

const SlideCase kSlides[] = {
    {"MenuBars", "MainMenu", {"OverlayCanvas/BottomBar", "OverlayCanvas/Header/CurrencyHeader"}, SlideMenuBars},
    {"DressUpBars",
     "GamePlay",
     {"Canvas/WardrobeArea/CategoryPanel/CategoryBar", "Canvas/WardrobeArea/CategoryPanel/ItemStrip"},
     SlideDressUpBars},
};

class SlideOff : public FrameFixture, public ::testing::WithParamInterface<SlideCase> {};

} // namespace

TEST_P(SlideOff, BarsLeaveEveryScreenShapeWholly) {
    for (const engine::LayoutAspect& aspect : engine::StandardAspects) {
        SCOPED_TRACE(aspect.name);
        h.prefs().SetString("TutorialStartSaveString", "1"); // no tutorial over the bars
        h.Engine().SetScreenPixels(aspect.pixels);
        LoadScene(GetParam().scene);
        h.Advance(1.0);
        GetParam().slide(h);
        h.Advance(1.0);
        const engine::Vec2 view = h.Engine().LayoutView().size;
        const engine::Rect screen{-view.x / 2, -view.y / 2, view.x, view.y};
        for (const char* path : GetParam().nodes) {
            engine::Node* node = h.Find(path);
            ASSERT_NE(node, nullptr) << path;
            const engine::Rect r = engine::CanvasWalker::TransformedBounds(node->WorldMatrix(), node->LocalRect());
            EXPECT_FALSE(r.Overlaps(screen)) << path << " spans y " << r.y << ".." << r.yMax() << " on a screen of y "
                                             << screen.y << ".." << screen.yMax();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SlideOff, ::testing::ValuesIn(kSlides),
                         [](const auto& info) { return std::string(info.param.name); });
