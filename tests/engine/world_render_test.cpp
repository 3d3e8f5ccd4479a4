// Camera mapping, sprite geometry and the world pass's drawing order.
#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldPass.h"
#include "engine/ui/Canvas.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Builds small scenes, then compares camera conversions, sprite bounds and the world pass's draw
// list with numbers worked out by hand. Load puts a scene in place, AddCamera gives it a view, and
// AppendWorldPass turns it into draw commands. Layout coordinates have their origin at the centre
// of a 1080 x 1920 screen with y up, and the camera's size sets how many of them one world unit
// takes. Changes made to nodes after loading are seen without another tick.
struct WorldFixture : ::testing::Test {
    Engine engine;
    Scene* Load(std::function<void(Scene&)> build) {
        // Captured by copy, because the parameter is gone once Load returns while the registered
        // builder need not be.
        engine.Scenes().Register("T", [build](Scene& s, Engine&) { build(s); });
        engine.Scenes().LoadScene("T");
        // A tick with a zero time step, so the built scene can be inspected before any time has
        // passed.
        engine.Tick(0);
        return engine.Scenes().ActiveScene();
    }
    // The size is half the height of the view in world units: the default 5 shows 10 units, so one
    // unit takes 1920 / 10 = 192 layout units.
    static Camera* AddCamera(Node& parent, Vec3 position, float size = 5) {
        Node* n = parent.CreateChild("Camera");
        n->SetLocalPosition(position);
        auto* cam = n->AddComponent<Camera>();
        cam->orthographicSize = size;
        return cam;
    }
    // Runs a fresh world pass and keeps just the node paths, in drawing order, back to front.
    std::vector<std::string> Sources() {
        DrawList list;
        AppendWorldPass(engine, list);
        std::vector<std::string> out;
        for (const auto& c : list.commands)
            out.push_back(c.source);
        return out;
    }
};

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

using CameraTest = WorldFixture;

TEST_F(CameraTest, MapsWorldAndLayoutBothWaysAroundItsPosition) {
    Camera* cam = nullptr;
    Load([&](Scene& s) { cam = AddCamera(s.Root(), {3, -2, -10}, 2.5f); });
    // 1920 layout units over 5 world units.
    ASSERT_FLOAT_EQ(cam->LayoutUnitsPerWorldUnit(), 384);
    EXPECT_FLOAT_EQ(cam->HalfWidth(), 2.5f * 1080 / 1920);
    // The rectangle starts at its lower-left corner: y is -2 - 2.5 = -4.5, and the width is twice
    // the half width of 1.40625.
    EXPECT_EQ(cam->ViewRect(), (Rect{3 - 1.40625f, -4.5f, 2.8125f, 5}));

    // At 384 layout units per world unit, the last case moves 192 / 384 = 0.5 right and 96 / 384 =
    // 0.25 down from the camera at (3, -2).
    struct Case {
        Vec2 layout;
        Vec3 world;
    } cases[] = {
        {{0, 0}, {3, -2, 0}},                  // the centre of the screen is the camera
        {{540, 960}, {3 + 1.40625f, 0.5f, 0}}, // the top-right corner
        {{-540, -960}, {3 - 1.40625f, -4.5f, 0}},
        {{192, -96}, {3.5f, -2.25f, 0}},
    };
    for (const auto& c : cases) {
        const Vec3 w = cam->LayoutToWorld(c.layout);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        // The result lies on the plane z = 0, not at the camera's own depth of -10.
        EXPECT_EQ(w.z, 0);
        ExpectNear(cam->WorldToLayout(c.world), c.layout, "round trip");
        // Depth never matters to an orthographic view.
        ExpectNear(cam->WorldToLayout(c.world + Vec3{0, 0, 7}), c.layout, "depth");
        // The matrix must agree with WorldToLayout, or code using one would place things
        // differently from code using the other.
        const Vec3 viaMatrix = cam->WorldToLayoutMatrix().TransformPoint(c.world);
        ExpectNear(viaMatrix.xy(), c.layout, "matrix");
    }

    // Moving the camera's node moves the view.
    cam->node().SetLocalPosition({0, 0, 0});
    ExpectNear(cam->WorldToLayout({1, 1, 0}), {384, 384}, "moved");
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveNode) {
    Camera *disabled = nullptr, *hidden = nullptr, *second = nullptr;
    Scene* s = Load([&](Scene& s) {
        disabled = AddCamera(s.Root(), {1, 0, 0});
        disabled->SetEnabled(false);
        Node* off = s.Root().CreateChild("Off");
        // This camera stays enabled itself; only its parent is switched off, which is enough to
        // rule it out.
        hidden = AddCamera(*off, {2, 0, 0});
        off->SetActive(false);
        second = AddCamera(*s.Root().CreateChild("Holder"), {3, 0, 0});
    });
    EXPECT_EQ(Camera::Main(engine), second);
    s->Find("Off")->SetActive(true);
    // The answer changes with no tick in between, and hidden wins over second because its node
    // comes earlier in the tree.
    EXPECT_EQ(Camera::Main(engine), hidden);
    disabled->SetEnabled(true);
    EXPECT_EQ(Camera::Main(engine), disabled);
}

TEST_F(CameraTest, WithoutACameraTheWorldDrawsNothing) {
    Load([&](Scene& s) { s.Root().CreateChild("S")->AddComponent<SpriteRenderer>(); });
    DrawList list;
    // Set beforehand to show that without a camera the pass leaves the clear colour as it found
    // it.
    list.clearColor = Color::Black();
    AppendWorldPass(engine, list);
    EXPECT_TRUE(list.commands.empty());
    EXPECT_EQ(list.clearColor, Color::Black());
}

// A sprite of 2 x 1 world units at world (1, 0), through a camera at the origin (192 layout
// units per world unit), in several poses.
struct SpriteCase {
    const char* name;
    // Called after the common values are set, so a case states only what differs from the plain
    // sprite.
    std::function<void(Node& parent, Node& node, SpriteRenderer&)> pose;
    Vec2 corners[4]; // lower-left, lower-right, upper-right, upper-left of the sprite
    Vec2 uv[4];
    // The drawn size before rotation: the turned sprite keeps 384 x 192 although its corners span
    // 192 x 384.
    Vec2 pixelSize;
};

using SpriteTest = WorldFixture;

TEST_F(SpriteTest, QuadFollowsTheWorldTransformAndFlips) {
    // In the order of the corners, with v = 0 at the top of the image. A flip swaps these values
    // and leaves the corners in place.
    const Vec2 plainUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const SpriteCase cases[] = {
        {"plain",
         [](Node&, Node&, SpriteRenderer&) {},
         {{0, -96}, {384, -96}, {384, 96}, {0, 96}},
         {plainUv[0], plainUv[1], plainUv[2], plainUv[3]},
         {384, 192}},
        // 90 degrees counter-clockwise about the node's origin at (1, 0).
        {"rotated",
         [](Node&, Node& n, SpriteRenderer&) {
             // The lower-left corner is (-192, -96) from the node; turned, that is (96, -192), and
             // with the node at x 192 it lands at (288, -192).
             n.SetLocalEulerAngles({0, 0, 90});
         },
         {{288, -192}, {288, 192}, {96, 192}, {96, -192}},
         {plainUv[0], plainUv[1], plainUv[2], plainUv[3]},
         {384, 192}},
        // The parent's scale scales the offset too: the node lands at world (2, 0).
        {"scaled by parent",
         [](Node& p, Node&, SpriteRenderer&) {
             // The centre moves to 2 * 192 = 384, and the 2 x 1 sprite becomes 4 x 3 units, or 768
             // x 576 in layout units.
             p.SetLocalScale({2, 3, 1});
         },
         {{0, -288}, {768, -288}, {768, 288}, {0, 288}},
         {plainUv[0], plainUv[1], plainUv[2], plainUv[3]},
         {768, 576}},
        {"flipX",
         [](Node&, Node&, SpriteRenderer& r) { r.flipX = true; },
         {{0, -96}, {384, -96}, {384, 96}, {0, 96}},
         {{1, 1}, {0, 1}, {0, 0}, {1, 0}},
         {384, 192}},
        {"flipY",
         [](Node&, Node&, SpriteRenderer& r) { r.flipY = true; },
         {{0, -96}, {384, -96}, {384, 96}, {0, 96}},
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
         {384, 192}},
        // Pivot at the lower-left corner: the rectangle grows right and up from the node.
        {"pivot",
         [](Node&, Node&, SpriteRenderer& r) {
             r.pivot = {0, 0};
         },
         {{192, 0}, {576, 0}, {576, 192}, {192, 192}},
         {plainUv[0], plainUv[1], plainUv[2], plainUv[3]},
         {384, 192}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case keeps the poses apart, so exactly one command is expected.
        Engine e;
        e.Scenes().Register("T", [&](Scene& s, Engine&) {
            AddCamera(s.Root(), {0, 0, -10});
            Node* parent = s.Root().CreateChild("Parent");
            Node* n = parent->CreateChild("Sprite");
            n->SetLocalPosition({1, 0, 0});
            auto* r = n->AddComponent<SpriteRenderer>();
            r->sprite = "Hero";
            r->size = {2, 1};
            r->color = {1, 0.5f, 0.25f, 0.8f};
            // Must come last, or the defaults above would overwrite a value the pose sets.
            c.pose(*parent, *n, *r);
        });
        e.Scenes().LoadScene("T");
        e.Tick(0);
        DrawList list;
        AppendWorldPass(e, list);
        ASSERT_EQ(list.commands.size(), 1u);
        const DrawCommand& cmd = list.commands[0];
        EXPECT_EQ(cmd.kind, DrawCommand::Kind::Geometry);
        EXPECT_EQ(cmd.sprite, "Hero");
        EXPECT_EQ(cmd.source, "Parent/Sprite");
        // Two triangles that share the diagonal from lower-left to upper-right; they rely on the
        // corner order of SpriteCase.
        EXPECT_EQ(cmd.indices, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
        ASSERT_EQ(cmd.vertices.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            ExpectNear(cmd.vertices[i].pos, c.corners[i], "corner " + std::to_string(i));
            EXPECT_EQ(cmd.vertices[i].uv, c.uv[i]) << "uv " << i;
            EXPECT_EQ(cmd.vertices[i].color, (Color{1, 0.5f, 0.25f, 0.8f}));
        }
        ExpectNear(cmd.pixelSize, c.pixelSize, "pixel size");
    }
}

TEST_F(SpriteTest, WorldBoundsCoverTheTurnedRectangle) {
    SpriteRenderer* r = nullptr;
    Load([&](Scene& s) {
        Node* n = s.Root().CreateChild("Map");
        n->SetLocalPosition({10, 5, 0});
        n->SetLocalScale({2, 2, 1});
        n->SetLocalEulerAngles({0, 0, 90});
        r = n->AddComponent<SpriteRenderer>();
        r->size = {4, 1};
    });
    // Size 4 x 1 scaled by 2 is 8 x 2, and the quarter turn makes it 2 wide and 8 high. Around
    // (10, 5) that starts at (9, 1). No camera is needed.
    const Rect b = r->WorldBounds();
    EXPECT_NEAR(b.x, 9, 1e-4f);
    EXPECT_NEAR(b.y, 1, 1e-4f);
    EXPECT_NEAR(b.w, 2, 1e-4f);
    EXPECT_NEAR(b.h, 8, 1e-4f);
}

using WorldPassTest = WorldFixture;

TEST_F(WorldPassTest, DrawsBySortingOrderThenTreeOrderAndSkipsWhatDoesNotShow) {
    Load([&](Scene& s) {
        Camera* cam = AddCamera(s.Root(), {0, 0, -10});
        cam->backgroundColor = Color::Hex(0x336699);
        auto sprite = [](Node& parent, const char* name, int order) {
            auto* r = parent.CreateChild(name)->AddComponent<SpriteRenderer>();
            r->sortingOrder = order;
            return r;
        };
        // First in the tree but drawn last, so the order number has to outrank the tree position.
        sprite(s.Root(), "Front", 2);
        Node* group = s.Root().CreateChild("Group");
        sprite(*group, "Back", -1);
        sprite(*group, "Mid", 0);
        sprite(s.Root(), "Mid2", 0);
        // This sprite and the next three each fail to show for one reason: disabled, fully
        // transparent, flattened to no height, or on an inactive node.
        sprite(s.Root(), "Disabled", 0)->SetEnabled(false);
        sprite(s.Root(), "Clear", 0)->color.a = 0;
        sprite(s.Root(), "Flat", 0)->node().SetLocalScale({1, 0, 1});
        sprite(s.Root(), "Hidden", 0)->node().SetActive(false);
        auto* fx = s.Root().CreateChild("Fx")->AddComponent<ParticleSystem>();
        // Places the particles between the sprites of order 0 and the one of order 2, so both
        // kinds must be sorted in one sequence.
        fx->sortingOrder = 1;
        // Under a canvas a particle system belongs to the canvas, not to the world.
        Node* canvas = s.Root().CreateChild("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->CreateChild("UiFx")->AddComponent<ParticleSystem>();
    });
    Node* kept = Node::Create("Kept").release();
    // Ownership goes to the persistent root, while the raw pointer stays usable for adding the
    // renderer. Kept ties with Mid and Mid2 at order 0 and is drawn after them, as persistent
    // nodes follow those of the scene.
    engine.PersistentRoot().AddChild(std::unique_ptr<Node>(kept));
    kept->AddComponent<SpriteRenderer>();

    DrawList list;
    AppendWorldPass(engine, list);
    EXPECT_EQ(list.clearColor, Color::Hex(0x336699));
    EXPECT_EQ(Sources(),
              (std::vector<std::string>{"Group/Back", "Group/Mid", "Mid2", "Kept", "Fx", "Front"}));
}

} // namespace
