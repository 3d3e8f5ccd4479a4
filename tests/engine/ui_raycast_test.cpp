// The interface ray cast: which element is on top under a point, and what lets the
// pointer through.
#include "UiFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRaycast.h"

namespace uitest {
namespace {

using RaycastTest = UiFixture;

std::string TopPath(Engine& engine, Vec2 p) {
    auto hit = UiRaycast::Topmost(engine, p);
    return hit ? hit->node->Path() : "";
}

TEST_F(RaycastTest, TopmostFollowsSortingOrderThenTreeOrder) {
    // Three full-screen canvases, each with a box at the origin; the tree order is
    // A, B, C and the sorting orders vary by case.
    struct Case {
        int a, b, c;
        const char* top;
    };
    const Case cases[] = {
        {0, 0, 0, "C/Box"}, // ties: the later canvas in the tree
        {5, 0, 0, "A/Box"}, // the highest order wins whatever its place
        {1, 3, 2, "B/Box"},
        {-1, -2, -3, "A/Box"},
    };
    for (const Case& tc : cases) {
        Engine e;
        e.Scenes().Register("T", [&](Scene& s, Engine&) {
            for (auto [name, order] : {std::pair{"A", tc.a}, {"B", tc.b}, {"C", tc.c}})
                AddBox(*AddCanvas(s.Root(), name, order), "Box", {0, 0}, {100, 100});
        });
        e.Scenes().LoadScene("T");
        e.Tick(1 / 60.f);
        EXPECT_EQ(TopPath(e, {10, 10}), tc.top) << tc.a << "," << tc.b << "," << tc.c;
        EXPECT_EQ(UiRaycast::All(e, {10, 10}).size(), 3u);
    }
}

TEST_F(RaycastTest, LaterSiblingIsOnTopAndMovingItChangesThat) {
    Node *first = nullptr, *second = nullptr;
    Build([&](Node& root) {
        Node* c = AddCanvas(root, "Canvas", 0);
        first = AddBox(*c, "First", {0, 0}, {200, 200});
        second = AddBox(*c, "Second", {50, 0}, {200, 200});
        AddBox(*first, "Child", {0, 0}, {50, 50}); // a child draws over its parent
    });
    EXPECT_EQ(TopPath(engine, {60, 0}), "Canvas/Second");
    EXPECT_EQ(TopPath(engine, {-90, 0}), "Canvas/First");
    first->SetAsLastSibling();
    EXPECT_EQ(TopPath(engine, {60, 0}), "Canvas/First");
    EXPECT_EQ(TopPath(engine, {0, 0}), "Canvas/First/Child");
}

TEST_F(RaycastTest, NestedCanvasTakesItsOwnSortingOrder) {
    Build([&](Node& root) {
        Node* outer = AddCanvas(root, "Outer", 0);
        Node* inner = AddCanvas(*outer, "Inner", 10);
        AddBox(*inner, "Low", {0, 0}, {100, 100});
        AddBox(*outer, "Later", {0, 0}, {100, 100}); // later in the outer tree, but order 0
        AddBox(*AddCanvas(root, "Middle", 5), "Box", {0, 0}, {100, 100});
    });
    EXPECT_EQ(TopPath(engine, {0, 0}), "Outer/Inner/Low");
    auto all = UiRaycast::All(engine, {0, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].node->Path(), "Middle/Box");
    EXPECT_EQ(all[2].node->Path(), "Outer/Later");
}

TEST_F(RaycastTest, WhatLetsThePointerThrough) {
    Node *top = nullptr, *canvasNode = nullptr;
    Build([&](Node& root) {
        canvasNode = AddCanvas(root, "Canvas", 0);
        AddBox(*canvasNode, "Below", {0, 0}, {400, 400});
        top = AddBox(*canvasNode, "Top", {0, 0}, {400, 400});
    });
    ASSERT_EQ(TopPath(engine, {0, 0}), "Canvas/Top");
    struct Case {
        const char* what;
        std::function<void()> apply, undo;
    };
    Image* image = top->GetComponent<Image>();
    const Case cases[] = {
        {"raycastTarget off", [&] { image->raycastTarget = false; }, [&] { image->raycastTarget = true; }},
        {"image disabled", [&] { image->SetEnabled(false); }, [&] { image->SetEnabled(true); }},
        {"node hidden", [&] { top->SetActive(false); }, [&] { top->SetActive(true); }},
        {"group blocksRaycasts off", [&] { top->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         [&] { top->GetComponent<CanvasGroup>()->Destroy(); }},
    };
    for (const Case& tc : cases) {
        tc.apply();
        EXPECT_EQ(TopPath(engine, {0, 0}), "Canvas/Below") << tc.what;
        tc.undo();
        backend.Frame();
        EXPECT_EQ(TopPath(engine, {0, 0}), "Canvas/Top") << tc.what << " undone";
    }
    // Transparent still blocks (an input blocker is a clear image); a group with
    // blocksRaycasts off on the canvas lets everything through.
    image->color.a = 0;
    EXPECT_EQ(TopPath(engine, {0, 0}), "Canvas/Top");
    canvasNode->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(TopPath(engine, {0, 0}), "");
    EXPECT_FALSE(engine.Events().Raycast({0, 0}).has_value());
}

TEST_F(RaycastTest, HitsFollowRotationAndScale) {
    Node* bar = nullptr;
    Build([&](Node& root) {
        Node* c = AddCanvas(root, "Canvas", 0);
        bar = AddBox(*c, "Bar", {100, 0}, {200, 20}); // wide and flat
        bar->SetLocalEulerAngles({0, 0, 90});         // now tall and thin
    });
    EXPECT_EQ(TopPath(engine, {100, 90}), "Canvas/Bar");
    EXPECT_EQ(TopPath(engine, {190, 0}), "");
    bar->SetLocalScale({0.5f, 1, 1}); // local x is now screen y: half as tall
    EXPECT_EQ(TopPath(engine, {100, 40}), "Canvas/Bar");
    EXPECT_EQ(TopPath(engine, {100, 60}), "");
    bar->SetLocalScale({0, 0, 0}); // a popup scaled to nothing has no area
    EXPECT_EQ(TopPath(engine, {100, 0}), "");
}

TEST_F(RaycastTest, ContentOutsideAScrollViewportIsNotHit) {
    Build([&](Node& root) {
        Node* c = AddCanvas(root, "Canvas", 0);
        AddBox(*c, "Behind", {0, 0}, {1000, 1000});
        Node* viewNode = AddBox(*c, "View", {0, 0}, {200, 200});
        Node* content = viewNode->CreateChild("Content");
        content->size = {200, 1000};
        content->pivot = {0.5f, 1};
        content->SetLocalPosition({0, 100});
        AddBox(*content, "Row0", {0, -50}, {200, 100});
        AddBox(*content, "Row5", {0, -550}, {200, 100}); // far below the viewport
        auto* view = viewNode->AddComponent<ScrollView>();
        view->content = content;
    });
    EXPECT_EQ(TopPath(engine, {0, 50}), "Canvas/View/Content/Row0");
    // Row5 lies at y = -450 on screen: outside the 200 x 200 viewport.
    EXPECT_EQ(TopPath(engine, {0, -450}), "Canvas/Behind");
}

} // namespace
} // namespace uitest
