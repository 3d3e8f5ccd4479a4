// Scroll views: normalized position against content position, dragging with the real
// pointer, inertia and the elastic edge, all on simulated frames.
#include "UiFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"

namespace uitest {
namespace {

// A 400 x 400 viewport at the origin over a 400 x 2000 list of twenty 100-high rows
// (buttons), top pivot; the list shows its top (content at y = 200) when it starts.
struct ScrollTest : UiFixture {
    ScrollView* view = nullptr;
    Node* content = nullptr;
    int rowClicks[20] = {};
    int changes = 0;

    void SetUp() override {
        Build([&](Node& root) {
            Node* canvas = AddCanvas(root, "Canvas", 0);
            Node* viewNode = AddBox(*canvas, "List", {0, 0}, {400, 400});
            content = viewNode->CreateChild("Content");
            content->size = {400, 2000};
            content->pivot = {0.5f, 1};
            content->SetLocalPosition({0, -700}); // anywhere: a fresh view starts at its field's position
            for (int i = 0; i < 20; ++i)
                AddButton(*content, "Row" + std::to_string(i), {0, -50.f - 100.f * float(i)}, {400, 100},
                          &rowClicks[i], connections);
            view = viewNode->AddComponent<ScrollView>();
            view->content = content;
            connections.push_back(view->onValueChanged.Connect([this](Vec2) { ++changes; }));
        });
    }
    float ContentY() const { return content->LocalPosition().y; }
};

TEST_F(ScrollTest, NormalizedPositionAndContentPositionAgree) {
    EXPECT_FLOAT_EQ(ContentY(), 200); // the default (0, 1) shows the top
    EXPECT_FLOAT_EQ(view->normalizedPosition.y, 1);
    EXPECT_EQ(changes, 0); // settling in is not a scroll
    // 1600 units of the list are hidden: y 1 = top (content at 200), 0 = bottom (1800).
    const std::pair<float, float> cases[] = {{0.5f, 1000}, {0, 1800}, {1, 200}, {0.75f, 600}, {0.25f, 1400}};
    for (auto [normalized, contentY] : cases) {
        view->SetVerticalNormalizedPosition(normalized);
        EXPECT_NEAR(ContentY(), contentY, 1e-3) << normalized;
    }
    // Writing the field moves the content at the next frame.
    for (auto [normalized, contentY] : cases) {
        view->normalizedPosition.y = normalized;
        backend.Frame();
        EXPECT_NEAR(ContentY(), contentY, 1e-3) << normalized << " (field)";
    }
    // Moving the content is read back as a position (in bounds, so no spring acts).
    for (auto [normalized, contentY] : cases) {
        if (normalized < 0.1f) continue;
        content->SetLocalPosition({0, contentY + 160});
        backend.Frame();
        EXPECT_NEAR(view->normalizedPosition.y, normalized - 0.1f, 1e-4) << normalized << " (read)";
        view->SetVerticalNormalizedPosition(normalized);
    }
    EXPECT_GT(changes, 0);
}

TEST_F(ScrollTest, HorizontalAxisCountsFromTheLeft) {
    view->vertical = false;
    view->horizontal = true;
    content->size = {1200, 400};
    content->pivot = {0, 0.5f};
    view->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(content->LocalPosition().x, -200, 1e-3);
    view->SetHorizontalNormalizedPosition(1);
    EXPECT_NEAR(content->LocalPosition().x, -1000, 1e-3);
    EXPECT_NEAR(content->LocalPosition().y, 200, 1e-3); // the other axis is left alone
}

TEST_F(ScrollTest, DragThresholdDecidesBetweenClickAndScroll) {
    // Row 0 is at y 150 on screen. Moving 9 units is still a tap.
    Press({0, 150});
    MoveTo({0, 159});
    Release({0, 159});
    EXPECT_EQ(rowClicks[0], 1);
    EXPECT_FLOAT_EQ(ContentY(), 200);
    // Moving 10 starts a drag: the row's click is cancelled and the list follows the
    // pointer from there on, without jumping by the threshold.
    Press({0, 150});
    MoveTo({0, 160});
    EXPECT_TRUE(engine.Events().IsDragging());
    EXPECT_EQ(engine.Events().PressTarget(), nullptr);
    EXPECT_FLOAT_EQ(ContentY(), 200);
    MoveTo({0, 210});
    EXPECT_FLOAT_EQ(ContentY(), 250);
    Release({0, 150}); // back over row 0: still no click
    EXPECT_EQ(rowClicks[0], 1);
    EXPECT_GT(changes, 0);
    for (int i = 1; i < 20; ++i)
        EXPECT_EQ(rowClicks[i], 0);
}

TEST_F(ScrollTest, FlingKeepsMovingSlowsDownAndStops) {
    Press({0, 0});
    for (int i = 1; i <= 6; ++i)
        MoveTo({0, 40.f * float(i)});
    Release({0, 240});
    ASSERT_GT(view->velocity.y, 500); // about 40 units a frame
    float last = ContentY(), lastStep = 1e9f;
    for (int frame = 0; frame < 30; ++frame) {
        backend.Frame();
        const float step = ContentY() - last;
        EXPECT_GT(step, 0) << frame;
        EXPECT_LT(step, lastStep) << frame;
        last = ContentY(), lastStep = step;
    }
    backend.Frames(600);
    EXPECT_EQ(view->velocity.y, 0);
    EXPECT_GT(ContentY(), 450);
    EXPECT_LE(ContentY(), 1800.01f);
    EXPECT_FLOAT_EQ(content->LocalPosition().x, 0); // the horizontal axis never moved
}

TEST_F(ScrollTest, PastTheEdgeElasticStretchesAndSpringsBackClampedStops) {
    // Pulling the top down by 200: the list follows with a rubber band.
    Press({0, 0});
    MoveTo({0, -20});
    MoveTo({0, -220});
    const float stretched = ContentY();
    EXPECT_LT(stretched, 200);
    EXPECT_GT(stretched, 0); // less than the pointer's 200
    Release({0, -220});
    backend.Frames(60); // one second: well past the 0.1 s spring
    EXPECT_NEAR(ContentY(), 200, 0.5f);
    EXPECT_EQ(view->velocity.y, 0);

    view->movementType = ScrollView::MovementType::Clamped;
    Press({0, 0});
    MoveTo({0, -20});
    MoveTo({0, -220});
    EXPECT_FLOAT_EQ(ContentY(), 200);
    Release({0, -220});
    // Flung hard upwards, a clamped list stops at the bottom edge.
    Press({0, 0});
    for (int i = 1; i <= 8; ++i)
        MoveTo({0, 150.f * float(i)});
    Release({0, 1200});
    backend.Frames(600);
    EXPECT_NEAR(ContentY(), 1800, 1e-3);
}

TEST_F(ScrollTest, AShortListStaysAtTheTop) {
    content->size = {400, 300};
    backend.Frame();
    Press({0, 0});
    MoveTo({0, 20});
    MoveTo({0, 120});
    Release({0, 120});
    backend.Frames(60);
    EXPECT_NEAR(ContentY(), 200, 0.5f);
}

TEST_F(ScrollTest, DisabledViewDoesNotScroll) {
    view->SetEnabled(false);
    Press({0, 0});
    MoveTo({0, 20});
    MoveTo({0, 120});
    EXPECT_FALSE(engine.Events().IsDragging());
    Release({0, 120});
    EXPECT_FLOAT_EQ(ContentY(), 200);
    // Disabled mid-drag: the drag ends there and nothing moves after.
    view->SetEnabled(true);
    Press({0, 0});
    MoveTo({0, 20});
    MoveTo({0, 60});
    view->SetEnabled(false);
    MoveTo({0, 200});
    Release({0, 200});
    backend.Frames(10);
    EXPECT_FLOAT_EQ(ContentY(), 240);
}

} // namespace
} // namespace uitest
