// Screens of every shape: the canvas scaler's rule per match mode, anchored rectangles
// (points, stretches, pivots, safe-area insets) at 9:16, 9:19.5, 9:20 and 3:4, and the
// same placement reaching the drawing, the ray casts and the world camera.
#include "UiFixture.h"
#include "engine/core/RectLayout.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UiRaycast.h"

namespace {

using namespace engine;

struct Aspect {
    const char* name;
    Vec2 pixels;
};
// Pixel sizes at which the default scaler's arithmetic stays exact.
constexpr Aspect P916{"9:16", {1080, 1920}};
constexpr Aspect P9195{"9:19.5", {1080, 2340}};
constexpr Aspect P920{"9:20", {540, 1200}};
constexpr Aspect P34{"3:4", {1536, 2048}};

void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.w, want.w, 0.01f) << what;
    EXPECT_NEAR(got.h, want.h, 0.01f) << what;
}

TEST(CanvasScaler, EachMatchModeAtTheFourAspects) {
    CanvasScaler width, height, blend;
    width.matchMode = ScreenMatchMode::Width;
    height.matchMode = ScreenMatchMode::Height;
    blend.matchMode = ScreenMatchMode::Blend;
    blend.matchWidthOrHeight = 0.5f;
    const struct {
        const char* mode;
        const CanvasScaler& scaler;
        Aspect aspect;
        float pixelsPerUnit;
        Vec2 size;
    } cases[] = {
        {"width", width, P916, 1, {1080, 1920}},
        {"width", width, P9195, 1, {1080, 2340}},
        {"width", width, P920, 0.5f, {1080, 2400}},
        {"width", width, P34, 1536 / 1080.f, {1080, 1440}}, // the height does not fit: the mode's choice
        {"height", height, P916, 1, {1080, 1920}},
        // Matching 2340 / 1920 would cut the sides: the reference width always fits.
        {"height", height, P9195, 1, {1080, 2340}},
        {"height", height, P920, 0.5f, {1080, 2400}},
        {"height", height, P34, 2048 / 1920.f, {1440, 1920}},
        {"blend", blend, P916, 1, {1080, 1920}},
        {"blend", blend, P920, 0.5f, {1080, 2400}}, // clamped to the width as well
        // sqrt(1536/1080 * 2048/1920) = 1.2317: between the two, both axes grown a little.
        {"blend", blend, P34, 1.23168f, {1247.08f, 1662.77f}},
    };
    for (const auto& c : cases) {
        const CanvasScale s = ScaleCanvas(c.scaler, c.aspect.pixels);
        const std::string what = std::string(c.mode) + " at " + c.aspect.name;
        EXPECT_NEAR(s.pixelsPerUnit, c.pixelsPerUnit, 1e-4f) << what;
        EXPECT_NEAR(s.size.x, c.size.x, 0.05f) << what;
        EXPECT_NEAR(s.size.y, c.size.y, 0.05f) << what;
        EXPECT_GE(s.size.x, 1080 - 0.01f) << what << ": the reference width must fit";
    }
}

// A child's placed rectangle in its parent's units.
Rect Placed(const RectFrame& parent, const AnchorSpec& spec) {
    const Placement p = PlaceInParent(parent, spec);
    const Vec2 origin = spec.position.xy() + p.shift;
    return {origin.x + p.frame.rect.x, origin.y + p.frame.rect.y, p.frame.rect.w, p.frame.rect.h};
}

AnchorSpec Spec(Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 size, Vec2 position) {
    return {aMin, aMax, pivot, size, Vec3(position), {1, 1, 1}};
}

TEST(Anchors, PointsStretchesAndPivotsAtTheFourAspects) {
    // Reference placements: a header of 1080 x 190 at the top edge, a bar of 1080 x 230 at
    // the bottom edge, a 600 x 400 card in the middle, a back button in the top-left
    // corner, a full-screen background, and a top-pivot strip under the header.
    const AnchorSpec header = Spec({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {1080, 190}, {0, 865});
    const AnchorSpec bar = Spec({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {1080, 230}, {0, -845});
    const AnchorSpec card = Spec({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 400}, {0, 100});
    const AnchorSpec back = Spec({0, 1}, {0, 1}, {0.5f, 0.5f}, {150, 150}, {-440, 720});
    const AnchorSpec background = Spec({0, 0}, {1, 1}, {0.5f, 0.5f}, {1080, 1920}, {0, 0});
    const AnchorSpec topPivot = Spec({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {1000, 100}, {0, 770});
    // Stretched across and pinned to the bottom, pivot at its bottom-left corner.
    const AnchorSpec footer = Spec({0, 0}, {1, 0}, {0, 0}, {1000, 120}, {-500, -960});
    // Stretched up and down with 100-unit margins, pivot at the top.
    const AnchorSpec column = Spec({0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {200, 1720}, {0, 860});

    const struct {
        const char* what;
        const AnchorSpec& spec;
        Aspect aspect;
        Rect want;
    } cases[] = {
        // At the reference screen every anchor gives the reference rectangle.
        {"header", header, P916, {-540, 770, 1080, 190}},
        {"bar", bar, P916, {-540, -960, 1080, 230}},
        {"background", background, P916, {-540, -960, 1080, 1920}},
        {"footer", footer, P916, {-500, -960, 1000, 120}},
        // Taller: the edges move out by half the extra height; the middle stays.
        {"header", header, P9195, {-540, 980, 1080, 190}},
        {"header", header, P920, {-540, 1010, 1080, 190}},
        {"bar", bar, P920, {-540, -1200, 1080, 230}},
        {"card", card, P920, {-300, -100, 600, 400}},
        {"back", back, P920, {-515, 885, 150, 150}},
        {"background", background, P920, {-540, -1200, 1080, 2400}},
        {"top pivot", topPivot, P920, {-500, 910, 1000, 100}},
        {"footer", footer, P920, {-500, -1200, 1000, 120}},
        {"column", column, P920, {-100, -1100, 200, 2200}},
        // 3:4: wider, the same height; the corner button follows the left edge.
        {"header", header, P34, {-540, 770, 1080, 190}},
        {"back", back, P34, {-695, 645, 150, 150}},
        {"background", background, P34, {-720, -960, 1440, 1920}},
        {"footer", footer, P34, {-680, -960, 1360, 120}},
        {"card", card, P34, {-300, -100, 600, 400}},
    };
    for (const auto& c : cases) {
        ScreenMetrics screen;
        screen.pixels = c.aspect.pixels;
        const RectFrame canvas = PlaceCanvas(CanvasScaler{}, screen, {0.5f, 0.5f}).frame;
        ExpectRect(Placed(canvas, c.spec), c.want, std::string(c.what) + " at " + c.aspect.name);
    }
}

TEST(Anchors, SafeAreaInsetsTopAndBottomAnchorsOnly) {
    ScreenMetrics screen;
    screen.pixels = P920.pixels; // 1080 x 2400
    screen.safeTop = 80;
    screen.safeBottom = 50;
    const RectFrame canvas = PlaceCanvas(CanvasScaler{}, screen, {0.5f, 0.5f}).frame;
    const AnchorSpec header = Spec({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {1080, 190}, {0, 865});
    const AnchorSpec bar = Spec({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {1080, 230}, {0, -845});
    const AnchorSpec card = Spec({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 400}, {0, 100});
    const AnchorSpec full = Spec({0, 0}, {1, 1}, {0.5f, 0.5f}, {1080, 1920}, {0, 0});
    ExpectRect(Placed(canvas, header), {-540, 930, 1080, 190}, "header under the notch's inset");
    ExpectRect(Placed(canvas, bar), {-540, -1150, 1080, 230}, "bar above the gesture bar");
    ExpectRect(Placed(canvas, card), {-300, -100, 600, 400}, "centred: untouched");
    ExpectRect(Placed(canvas, full), {-540, -1200, 1080, 2400}, "a background still covers everything");

    // A full-screen panel passes the insets on to what is pinned inside it...
    const Placement panel = PlaceInParent(canvas, full);
    EXPECT_FLOAT_EQ(panel.frame.safeTop, 80);
    EXPECT_FLOAT_EQ(panel.frame.safeBottom, 50);
    ExpectRect(Placed(panel.frame, header), {-540, 930, 1080, 190}, "header inside a full-screen panel");
    // ...a header already clear of the notch passes none, a card in the middle none.
    EXPECT_FLOAT_EQ(PlaceInParent(canvas, header).frame.safeTop, 0);
    EXPECT_FLOAT_EQ(PlaceInParent(canvas, card).frame.safeBottom, 0);
}

// The same rules through live nodes: drawing, ray casts and Node's own answers agree.
struct LiveAnchors : uitest::UiFixture {
    Node* canvas = nullptr;
    Node* panel = nullptr;
    Node* bottom = nullptr;
    int clicks = 0;

    void BuildAt(Vec2 pixels) {
        engine.SetScreenPixels(pixels);
        Build([this](Node& root) {
            canvas = AddCanvas(root, "Canvas", 0);
            panel = AddBox(*canvas, "Panel", {0, 0}, {1080, 1920}, Color::Hex(0x202020));
            panel->anchorMin = {0, 0};
            panel->anchorMax = {1, 1};
            Button* b = AddButton(*panel, "Bottom", {0, -860}, {400, 200}, &clicks, connections);
            bottom = b->GetNode();
            bottom->anchorMin = bottom->anchorMax = {0.5f, 0};
        });
    }
};

TEST_F(LiveAnchors, DrawingRayCastsAndNodeAgreeAt920) {
    BuildAt(P920.pixels);
    EXPECT_EQ(engine.LayoutView().size, (Vec2{1080, 2400}));
    ExpectRect(panel->LocalRect(), {-540, -1200, 1080, 2400}, "panel");
    EXPECT_NEAR(bottom->WorldPosition().y, -1100, 0.01f);

    DrawList list;
    BuildDrawList(engine, list);
    ASSERT_EQ(list.commands.size(), 2u);
    ExpectRect(list.commands[0].Bounds(), {-540, -1200, 1080, 2400}, "panel drawn");
    ExpectRect(list.commands[1].Bounds(), {-200, -1200, 400, 200}, "button drawn at the bottom edge");

    // Where the button was at the reference screen is now empty panel.
    Tap({0, -860});
    EXPECT_EQ(clicks, 0);
    Tap({0, -1150});
    EXPECT_EQ(clicks, 1);

    // Moving the node by world position keeps its anchors: it lands where asked.
    bottom->SetWorldPosition({100, -1000, 0});
    EXPECT_NEAR(bottom->WorldPosition().x, 100, 0.01f);
    EXPECT_NEAR(bottom->WorldPosition().y, -1000, 0.01f);
}

TEST_F(LiveAnchors, AScreenChangeMovesTheNextFrame) {
    BuildAt(P916.pixels);
    EXPECT_NEAR(bottom->WorldPosition().y, -860, 0.01f);
    engine.SetScreenPixels(P9195.pixels);
    EXPECT_NEAR(bottom->WorldPosition().y, -1070, 0.01f);
}

TEST_F(LiveAnchors, ACanvasWithAnotherScalerIsScaledIntoLayoutSpace) {
    BuildAt(P34.pixels); // layout space 1440 x 1920
    canvas->GetComponent<Canvas>()->scaler.matchMode = ScreenMatchMode::Width;
    // The canvas counts 1080 x 1440 units, drawn 4/3 larger to cover 1440 x 1920.
    ExpectRect(panel->LocalRect(), {-540, -720, 1080, 1440}, "panel in canvas units");
    DrawList list;
    BuildDrawList(engine, list);
    ExpectRect(list.commands[0].Bounds(), {-720, -960, 1440, 1920}, "panel in layout space");
    const Vec2 buttonCentre = list.commands[1].Bounds().Center();
    Tap(buttonCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LiveAnchors, TheCameraKeepsItsScaleAndShowsMoreOfTheWorld) {
    BuildAt(P920.pixels);
    Node* camNode = engine.Scenes().ActiveScene()->Root().CreateChild("Camera");
    auto* cam = camNode->AddComponent<Camera>();
    cam->orthographicSize = 960;
    EXPECT_FLOAT_EQ(cam->LayoutUnitsPerWorldUnit(), 1);
    ExpectRect(cam->ViewRect(), {-540, -1200, 1080, 2400}, "9:20 view");
    engine.SetScreenPixels(P34.pixels);
    ExpectRect(cam->ViewRect(), {-720, -960, 1440, 1920}, "3:4 view");
}

} // namespace
