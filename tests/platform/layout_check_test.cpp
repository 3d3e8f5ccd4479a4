// The layout check on a deliberately broken screen, and on the gallery (which is clean).
#include "SdlTestKit.h"
#include "app/lib/gallery/GalleryScene.h"
#include "engine/core/Scene.h"
#include "engine/diagnostics/LayoutCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>

using namespace engine;
using Kind = LayoutFinding::Kind;

namespace {

Node* Box(Node* parent, const char* name, Vec2 centre, Vec2 size) {
    Node* n = parent->CreateChild(name);
    n->SetLocalPosition({centre.x, centre.y, 0});
    n->size = size;
    return n;
}

Node* ButtonAt(Node* parent, const char* name, Vec2 centre, Vec2 size) {
    Node* n = Box(parent, name, centre, size);
    n->AddComponent<Image>();
    n->AddComponent<Button>();
    return n;
}

Text* Label(Node* parent, const char* name, Vec2 centre, Vec2 size, const char* text, float fontSize,
            bool wrap) {
    auto* t = Box(parent, name, centre, size)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->wrap = wrap;
    return t;
}

Node* CanvasNode(Scene& s, const char* name, int order) {
    Node* c = Box(&s.Root(), name, {0, 0}, {1080, 1920});
    c->AddComponent<Canvas>()->sortingOrder = order;
    return c;
}

void BuildBroken(Scene& s, Engine&) {
    Node* c = CanvasNode(s, "Canvas", 0);
    // Faults, one each.
    Label(c, "LongLabel", {-300, 800}, {200, 50}, "This label is far too long for its box", 40, false);
    Label(c, "TallParagraph", {200, 800}, {300, 60}, "Many words that wrap onto more lines than fit", 40,
          true);
    ButtonAt(c, "TinyButton", {-400, 500}, {80, 80});
    Box(c, "FarAway", {2000, 0}, {100, 100})->AddComponent<Image>();
    ButtonAt(c, "EdgeButton", {480, 300}, {200, 200});
    ButtonAt(c, "LeftTwin", {-300, 0}, {200, 200});
    ButtonAt(c, "RightTwin", {-200, 0}, {200, 200});
    Box(c, "Bare", {300, -100}, {200, 200})->AddComponent<Button>(); // no graphic: cannot be pressed
    // Fine, though close to faults.
    Text* fit = Label(c, "BestFit", {200, 500}, {300, 60}, "Shrinks until it fits in its box", 40, false);
    fit->bestFit = true;
    fit->minSize = 8;
    fit->maxSize = 40;
    Node* big = ButtonAt(c, "Big", {200, -400}, {400, 400});
    ButtonAt(big, "Inner", {0, 0}, {200, 200}); // nested in the big one: not an overlap
    Node* scaled = Box(c, "Scaled", {-300, -400}, {200, 200});
    scaled->SetLocalScale({0.5f, 0.5f, 1});
    Label(scaled, "Half", {0, 0}, {400, 100}, "Scaled text", 60, false);
    Node* mask = Box(c, "Mask", {-300, -800}, {200, 200});
    mask->AddComponent<RectMask>();
    ButtonAt(mask, "Hidden", {0, 400}, {40, 40}); // masked out of view
    auto* clear = Box(c, "Invisible", {-3000, 0}, {10, 10})->AddComponent<Image>();
    clear->color.a = 0;
    Box(c, "Ignored", {0, 3000}, {10, 10})->AddComponent<Image>();
    // Another canvas: its buttons may lie over this one's.
    Node* popup = CanvasNode(s, "Popup", 5);
    ButtonAt(popup, "OverTwin", {-250, 0}, {200, 200});
}

struct Fixture {
    Fixture() {
        engine.Scenes().Register("broken", BuildBroken);
        engine.Scenes().LoadScene("broken");
        engine.Tick(0);
    }
    Engine engine;
    ApproximateTextMeasurer measurer;
};

} // namespace

TEST(LayoutCheck, FindsEachFaultOfTheBrokenScreenAndNothingElse) {
    Fixture f;
    LayoutCheckOptions options;
    options.ignore = {"Canvas/Ignored"};
    const LayoutReport report = LayoutCheck::Run(f.engine, f.measurer, options);
    EXPECT_TRUE(report.Has(Kind::TextOverflow, "Canvas/LongLabel"));
    EXPECT_TRUE(report.Has(Kind::TextOverflow, "Canvas/TallParagraph"));
    EXPECT_TRUE(report.Has(Kind::SmallTapTarget, "Canvas/TinyButton"));
    EXPECT_TRUE(report.Has(Kind::OffScreen, "Canvas/FarAway"));
    EXPECT_TRUE(report.Has(Kind::OffScreen, "Canvas/EdgeButton"));
    EXPECT_TRUE(report.Has(Kind::OverlappingButtons, "Canvas/LeftTwin"));
    EXPECT_TRUE(report.Has(Kind::SmallTapTarget, "Canvas/Bare"));
    EXPECT_EQ(report.findings.size(), 7u) << report.ToString();

    // Messages name the node and the numbers that matter.
    const std::string text = report.ToString();
    EXPECT_NE(text.find("Canvas/TinyButton: tap target 80 x 80; at least 144 x 144"), std::string::npos)
        << text;
    EXPECT_NE(text.find("overlaps Canvas/RightTwin by 100 x 200"), std::string::npos) << text;
    EXPECT_NE(text.find("Canvas/FarAway: wholly off the screen"), std::string::npos) << text;
    EXPECT_NE(text.find("its box is 200 x 50"), std::string::npos) << text;
}

TEST(LayoutCheck, OptionsMoveTheLines) {
    Fixture f;
    LayoutCheckOptions loose;
    loose.minTapSize = 60;
    loose.ignore = {"Canvas/Ignored", "Canvas/FarAway", "Canvas/LeftTwin"};
    const LayoutReport report = LayoutCheck::Run(f.engine, f.measurer, loose);
    EXPECT_FALSE(report.Has(Kind::SmallTapTarget, "Canvas/TinyButton"));
    EXPECT_FALSE(report.Has(Kind::OffScreen, "Canvas/FarAway"));
    EXPECT_EQ(report.Count(Kind::OverlappingButtons), 0u);
    // Without the ignore list the stray element below the screen shows up.
    EXPECT_TRUE(LayoutCheck::Run(f.engine, f.measurer).Has(Kind::OffScreen, "Canvas/Ignored"));
}

TEST(LayoutCheck, TheGalleryIsCleanWithTheRealFonts) {
    platform::testing::Offscreen kit(64, 64); // fonts and measurer
    ASSERT_TRUE(kit.fontsOk);
    Engine engine;
    runway::RegisterGalleryScene(engine);
    engine.SetTextMeasurer(kit.measurer.get());
    engine.Scenes().LoadScene(runway::gallery::SceneName);
    engine.Tick(0);
    engine.Tick(1.0f / 60);
    const LayoutReport report = LayoutCheck::Run(engine);
    EXPECT_TRUE(report.Ok()) << report.ToString();
    engine.SetTextMeasurer(nullptr);
}

TEST(LayoutCheckTool, ExitCodesSayCleanFindingsOrUnknown) {
    const std::string tool = std::string(RUNWAY_TOOLS_DIR) + "/layout-check";
    if (!std::filesystem::exists(tool)) GTEST_SKIP() << tool << " is not built";
    auto run = [&](const std::string& args) {
        const int status = std::system((tool + " " + args + " > /dev/null 2>&1").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(run("gallery --at 0.5"), 0);
    // A tap target larger than any the gallery has turns its buttons into findings.
    EXPECT_EQ(run("gallery --min-tap 400"), 1);
    EXPECT_EQ(run("NoSuchScene"), 2);
    EXPECT_EQ(run("--no-such-flag"), 2);
}
