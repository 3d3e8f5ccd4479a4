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

// A screen laid out for 9:16 whose canvas matches the width: on a 3:4 tablet its height
// shrinks to 1440 and the top- and bottom-pinned buttons close in on the middle one.
void BuildPinned(Scene& s, Engine&) {
    Node* c = CanvasNode(s, "Canvas", 0);
    c->GetComponent<Canvas>()->scaler.matchMode = ScreenMatchMode::Width;
    Node* top = ButtonAt(c, "Top", {0, 840}, {300, 200});
    top->anchorMin.y = top->anchorMax.y = 1;
    Node* bottom = ButtonAt(c, "Bottom", {0, -840}, {300, 200});
    bottom->anchorMin.y = bottom->anchorMax.y = 0;
    ButtonAt(c, "Middle", {0, 0}, {300, 1200});
    // A banner pinned to nothing: at 3:4 its upper half hangs past the screen's top edge.
    Box(c, "Banner", {0, 700}, {1000, 400})->AddComponent<Image>();
}

TEST(LayoutCheck, EachAspectIsCheckedOnItsOwnScreen) {
    Engine engine;
    ApproximateTextMeasurer measurer;
    engine.Scenes().Register("pinned", BuildPinned);
    engine.Scenes().LoadScene("pinned");
    engine.Tick(0);
    int settled = 0;
    const LayoutReport report = LayoutCheck::RunAtAspects(engine, measurer, [&] { ++settled; });
    EXPECT_EQ(settled, 5); // each aspect, then once more on the screen put back
    EXPECT_EQ(engine.Screen().pixels, (Vec2{1080, 1920}));
    ASSERT_FALSE(report.Ok());
    for (const LayoutFinding& f : report.findings) {
        EXPECT_EQ(f.aspect, "3:4") << f.message;
        EXPECT_EQ(f.message.rfind("at 3:4: ", 0), 0u) << f.message;
    }
    EXPECT_TRUE(report.Has(Kind::OverlappingButtons, "Canvas/Top"));
    EXPECT_TRUE(report.Has(Kind::OverlappingButtons, "Canvas/Bottom"));
    EXPECT_TRUE(report.Has(Kind::Clipped, "Canvas/Banner")) << report.ToString();
}

TEST(LayoutCheck, TapTargetsAndLabelsKeepOutOfTheSafeArea) {
    Engine engine;
    ApproximateTextMeasurer measurer;
    engine.Scenes().Register("safe", [](Scene& s, Engine&) {
        Node* c = CanvasNode(s, "Canvas", 0);
        // Pinned to the top edge: pushed below the inset, so clear of it.
        Node* pinned = ButtonAt(c, "Pinned", {0, 860}, {200, 200});
        pinned->anchorMin.y = pinned->anchorMax.y = 1;
        // Placed for the reference screen's top edge, pinned to nothing.
        ButtonAt(c, "Loose", {-300, 860}, {200, 200});
        Label(c, "Caption", {300, -930}, {300, 60}, "Low", 40, false);
        // A full-screen backdrop may lie under the insets.
        Node* back = Box(c, "Backdrop", {0, 0}, {1080, 1920});
        back->anchorMin = {0, 0};
        back->anchorMax = {1, 1};
        back->AddComponent<Image>()->raycastTarget = false;
        back->SetSiblingIndex(0);
    });
    engine.Scenes().LoadScene("safe");
    ScreenMetrics screen;
    screen.safeTop = 90;
    screen.safeBottom = 60;
    engine.SetScreen(screen);
    engine.Tick(0);
    const LayoutReport report = LayoutCheck::Run(engine, measurer);
    EXPECT_TRUE(report.Has(Kind::UnderSafeArea, "Canvas/Loose"));
    EXPECT_TRUE(report.Has(Kind::UnderSafeArea, "Canvas/Caption"));
    EXPECT_EQ(report.Count(Kind::UnderSafeArea), 2u) << report.ToString();
    EXPECT_NE(report.ToString().find("the safe area is y -900..870"), std::string::npos) << report.ToString();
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
    ASSERT_TRUE(std::filesystem::exists(tool)) << tool << " is not built";
    auto run = [&](const std::string& args) {
        const int status = std::system((tool + " " + args + " > /dev/null 2>&1").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(run("gallery --at 0.5"), 0);
    EXPECT_EQ(run("gallery --aspect 9:20 --aspect 3:4"), 0);
    EXPECT_EQ(run("gallery --aspect tall"), 2);
    // A tap target larger than any the gallery has turns its buttons into findings.
    EXPECT_EQ(run("gallery --min-tap 400"), 1);
    EXPECT_EQ(run("NoSuchScene"), 2);
    EXPECT_EQ(run("--no-such-flag"), 2);
}
