// "RigPreview": the stage with the player dressed from the shipped catalogue, one look per
// mode, drawn by the software renderer. Every picture must resolve, the worn items must
// show where the body was bare, and the badge must lay out cleanly. Set
// RUNWAY_TEST_PNG_DIR to keep the pictures (rig_preview_<mode>.png) for looking at.
#include "engine/core/ProcessState.h"
#include "engine/diagnostics/LayoutCheck.h"
#include "engine/render/SpriteRenderer.h"
#include "game/wardrobe/Catalogue.h"
#include "game/wardrobe/rig/CharacterBodyScript.h"
#include "game/wardrobe/rig/CharacterBuilder.h"
#include "game/wardrobe/rig/StageBuilder.h"
#include "platform/SdlTestKit.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::testing;
namespace stage = game::stage;

// A look per mode: the item of each clothing category (0 keeps the default or leaves the
// category empty) and of each makeup category.
struct Look {
    std::vector<int> clothing;
    std::vector<int> makeup;
};
const Look Looks[] = {
    {{5, 7, 3, 0, 2, 1, 1}, {2, 4, 1, 1, 2}}, // casual: separates
    {{2, 0, 0, 3, 2, 3, 5}, {3, 6, 3, 4, 8}}, // party: a gown
    {{7, 1, 1, 0, 5, 7, 7}, {7, 7, 2, 5, 4}}, // beach
    {{4, 0, 0, 5, 4, 5, 1}, {5, 2, 6, 1, 2}}, // winter: a coat dress
};

class RigPreview : public ::testing::Test {
protected:
    static void SetUpTestSuite() { kit = new Offscreen(1080, 1920); }
    static void TearDownTestSuite() { delete kit; }

    void SetUp() override {
        game::Catalogue::SetAssetsDir(SourceAssets());
        engine.SetTextMeasurer(kit->measurer.get());
        engine.Scenes().Register("RigPreview", [](engine::Scene& s, engine::Engine&) {
            game::BuildStage(&s.Root());
            game::CharacterOptions options;
            options.position = stage::DefaultPosition;
            options.scale = stage::CharacterScale;
            game::BuildCharacter(&s.Root(), options);
        });
        engine.Scenes().LoadScene("RigPreview");
        engine.Tick(0);
        engine.Tick(1.0f / 60);
    }
    void TearDown() override { engine.SetTextMeasurer(nullptr); }

    void Dress(int mode, const Look& look) {
        const auto& catalogue = game::Catalogue::Instance();
        ASSERT_TRUE(catalogue.Ok()) << catalogue.Error();
        const auto& cats = catalogue.Modes()[size_t(mode)].CategoryData;
        for (size_t c = 0; c < cats.size() && c < look.clothing.size(); ++c) {
            const auto& item = cats[c].CategoryItem[size_t(look.clothing[c])];
            game::CharacterBodyScript::SetBodyData(cats[c].BodyPartIndex, item.BodySprite, item.SpriteScale,
                                                   item.SpritePosition, item.SpriteRotation, true);
        }
        const auto& makeup = catalogue.Makeup().CategoryData;
        for (size_t c = 0; c < makeup.size() && c < look.makeup.size(); ++c) {
            const auto& item = makeup[c].CategoryItem[size_t(look.makeup[c])];
            game::CharacterBodyScript::SetMakeupData(int(c), item.BodySprite, item.SpriteScale,
                                                     item.SpritePosition, item.SpriteRotation, true);
        }
    }
    void Settle() {
        for (int i = 0; i < 30; ++i)
            engine.Tick(1.0f / 60);
    }

    static Offscreen* kit;
    // First: the catalogue, the rig's slots and the match state end with the test.
    engine::ProcessStateScope processState;
    engine::Engine engine;
};
Offscreen* RigPreview::kit = nullptr;

TEST_F(RigPreview, EveryModesLookDrawsOnTheStage) {
    ASSERT_TRUE(kit->fontsOk);
    // The chest, in layout units: bare skin before, a garment after.
    const engine::Vec2 chest{stage::DefaultPosition.x,
                             stage::DefaultPosition.y + 230 * stage::CharacterScale};
    kit->DrawScene(engine);
    const Rgb bare = kit->At(chest);

    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        Dress(mode, Looks[mode]);
        // Each look on another backdrop, to see them all.
        engine.Scenes()
            .ActiveScene()
            ->Root()
            .Find("Stage/Background")
            ->GetComponent<engine::SpriteRenderer>()
            ->sprite = "stage/background_" + std::to_string(mode);
        game::CharacterBodyScript::GetPlayerScoreObject()->SetActive(true);
        game::CharacterBodyScript::PlayerScoreAdd(64 + 31 * mode);
        Settle();
        kit->DrawScene(engine);
        kit->SaveIfAsked("rig_preview_" + std::to_string(mode) + ".png");
        EXPECT_EQ(kit->drawer->LastStats().missing, 0) << "a picture did not resolve";
        EXPECT_TRUE(kit->captured.errors.empty()) << kit->captured.errors.front();
        EXPECT_FALSE(kit->At(chest).Near(bare, 8)) << kit->At(chest) << " is still the bare body";
    }
}

TEST_F(RigPreview, TheScoreBadgeLaysOutCleanly) {
    game::CharacterBodyScript::GetPlayerScoreObject()->SetActive(true);
    game::CharacterBodyScript::PlayerScoreAdd(1888);
    Settle();
    const engine::LayoutReport report = engine::LayoutCheck::Run(engine, *kit->measurer);
    EXPECT_TRUE(report.Ok()) << report.ToString();
}

} // namespace
