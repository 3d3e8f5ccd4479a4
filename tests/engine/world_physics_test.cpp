// Point queries and ray casts: shapes under transforms, layer masks, which collider is on top.
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace engine;

namespace {

// Around the origin, in tree order:
//   High  box 2 x 2 at (0.5, 0), layer 3, drawn with sorting order 5
//   Low   box 2 x 2 at (0, 0),   layer 0, drawn with sorting order 0
//   Late  box 1 x 1 at (0, 0),   layer 0, no sprite (order 0), later in the tree than Low
//   Ring  circle radius 1 at (5, 0), layer 8, node scaled (2, 1): radius 2 in the world
//   Bar   box 4 x 0.5 at (0, 5), turned 90 degrees: x in +-0.25, y in 3..7, layer 0
//   Off   disabled box at (10, 0); Gone: box on a hidden node at (10, 0)
struct PhysicsFixture : ::testing::Test {
    Engine engine;
    void SetUp() override {
        engine.Scenes().Register("T", [](Scene& s, Engine&) {
            auto box = [&](const char* name, Vec3 pos, Vec2 size, int layer) {
                Node* n = s.Root().CreateChild(name);
                n->SetLocalPosition(pos);
                auto* c = n->AddComponent<Collider2D>();
                c->size = size;
                c->layer = layer;
                return c;
            };
            box("High", {0.5f, 0, 0}, {2, 2}, 3)->node().AddComponent<SpriteRenderer>()->sortingOrder = 5;
            box("Low", {0, 0, 0}, {2, 2}, 0)->node().AddComponent<SpriteRenderer>();
            box("Late", {0, 0, 0}, {1, 1}, 0);
            auto* ring = box("Ring", {5, 0, 0}, {0, 0}, 8);
            ring->shape = ColliderShape::Circle;
            ring->radius = 1;
            ring->node().SetLocalScale({2, 1, 1});
            box("Bar", {0, 5, 0}, {4, 0.5f}, 0)->node().SetLocalEulerAngles({0, 0, 90});
            box("Off", {10, 0, 0}, {2, 2}, 0)->SetEnabled(false);
            box("Gone", {10, 0, 0}, {2, 2}, 0)->node().SetActive(false);
        });
        engine.Scenes().LoadScene("T");
        engine.Tick(0);
    }
    static std::string NameOf(const Collider2D* c) { return c ? c->node().Name() : "none"; }
};

constexpr uint32_t Layer0 = Physics2D::LayerToMask(0), Layer3 = Physics2D::LayerToMask(3),
                   Layer8 = Physics2D::LayerToMask(8);

TEST_F(PhysicsFixture, OverlapPointFindsTheTopmostColliderOfTheMaskedLayers) {
    struct Case {
        Vec2 point;
        uint32_t mask;
        const char* expected;
    } cases[] = {
        {{0, 0}, Physics2D::AllLayers, "High"}, // sorting order beats tree order
        {{0, 0}, Layer0, "Late"},               // same order: the later in the tree is on top
        {{0.8f, 0}, Layer0, "Low"},             // outside Late's half unit
        {{-1, 1}, Layer0, "Low"},               // the edge counts as inside
        {{1.4f, 0}, Physics2D::AllLayers, "High"},
        {{1.4f, 0}, Layer0, "none"},
        {{0, 0}, Layer0 | Layer3, "High"},
        {{0, 0}, 0, "none"},
        {{6.9f, 0}, Layer8, "Ring"}, // the circle grew with the larger scale
        {{5, 1.9f}, Layer8, "Ring"}, // and stayed round
        {{7.1f, 0}, Layer8, "none"},
        {{6.9f, 0}, Layer0, "none"},
        {{0, 6.9f}, Physics2D::AllLayers, "Bar"},
        {{1.5f, 5}, Physics2D::AllLayers, "none"}, // would be inside if the bar were not turned
        {{10, 0}, Physics2D::AllLayers, "none"},   // disabled and hidden colliders are not found
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameOf(Physics2D::OverlapPoint(engine, c.point, c.mask)), c.expected)
            << "at (" << c.point.x << ", " << c.point.y << ") mask " << c.mask;

    const auto all = Physics2D::OverlapPointAll(engine, {0, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(NameOf(all[0]), "High");
    EXPECT_EQ(NameOf(all[1]), "Late");
    EXPECT_EQ(NameOf(all[2]), "Low");
}

TEST_F(PhysicsFixture, OverlapPointFollowsCollidersThatMoveAndNodesThatCollapse) {
    Node* low = engine.Scenes().ActiveScene()->Find("Low");
    low->SetLocalPosition({20, 0, 0});
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint(engine, {20.9f, 0.9f}, Layer0)), "Low");
    // A box scaled to nothing on one axis covers no point (and does not divide by zero).
    low->SetLocalScale({0, 1, 1});
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint(engine, {20, 0}, Layer0)), "none");
    // Only the z scale at 0 leaves the 2D shape whole.
    low->SetLocalScale({1, 1, 0});
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint(engine, {20, 0}, Layer0)), "Low");
}

TEST_F(PhysicsFixture, RaycastReturnsTheNearestHitWithPointNormalAndDistance) {
    struct Case {
        const char* name;
        Vec2 origin, direction;
        float distance;
        uint32_t mask;
        const char* expected;
        Vec2 point, normal;
        float hitDistance;
    } cases[] = {
        {"from the left, any length of direction",
         {-10, 0},
         {3, 0},
         Physics2D::Infinity,
         Physics2D::AllLayers,
         "Low",
         {-1, 0},
         {-1, 0},
         9},
        {"masked to High's layer",
         {-10, 0},
         {1, 0},
         Physics2D::Infinity,
         Layer3,
         "High",
         {-0.5f, 0},
         {-1, 0},
         9.5f},
        {"too short", {-10, 0}, {1, 0}, 8.9f, Physics2D::AllLayers, "none", {}, {}, 0},
        {"just long enough", {-10, 0}, {1, 0}, 9, Physics2D::AllLayers, "Low", {-1, 0}, {-1, 0}, 9},
        {"zero direction is a point query",
         {0, 0},
         {0, 0},
         0,
         Physics2D::AllLayers,
         "High",
         {0, 0},
         {0, 0},
         0},
        {"zero direction off every collider", {0, 2.5f}, {0, 0}, 0, Physics2D::AllLayers, "none", {}, {}, 0},
        {"from inside two: the topmost", {0, 0}, {1, 0}, 5, Layer0, "Late", {0, 0}, {-1, 0}, 0},
        {"down onto the turned bar", {0, 10}, {0, -1}, 20, Layer0, "Bar", {0, 7}, {0, 1}, 3},
        {"down onto the scaled circle", {5, 10}, {0, -1}, 20, Layer8, "Ring", {5, 2}, {0, 1}, 8},
        {"beside the circle", {7.5f, 10}, {0, -1}, 20, Layer8, "none", {}, {}, 0},
        {"pointing away", {-10, 0}, {-1, 0}, Physics2D::Infinity, Physics2D::AllLayers, "none", {}, {}, 0},
        {"diagonal", {-3, -2.5f}, {1, 1}, 10, Layer0, "Low", {-1, -0.5f}, {-1, 0}, 2.8284271f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RaycastHit2D hit = Physics2D::Raycast(engine, c.origin, c.direction, c.distance, c.mask);
        ASSERT_EQ(NameOf(hit.collider), c.expected);
        if (!hit) continue;
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-4f);
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-4f);
        EXPECT_NEAR(hit.distance, c.hitDistance, 1e-4f);
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f);
    }
}

} // namespace
