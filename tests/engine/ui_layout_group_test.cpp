// Layout groups: stacking children, hidden ones taking no room, the content growing to
// fit, and a scroll view seeing the new size in the same frame.
#include "UiFixture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"

namespace uitest {
namespace {

using LayoutTest = UiFixture;

TEST_F(LayoutTest, ColumnStacksFromTheTopAndRowFromTheLeft) {
    Node *column = nullptr, *row = nullptr;
    Build([&](Node& root) {
        Node* c = AddCanvas(root, "C", 0);
        column = c->CreateChild("Column");
        column->size = {300, 0};
        column->pivot = {0.5f, 1}; // grows downwards from y = 0
        auto* layout = column->AddComponent<LayoutGroup>();
        layout->spacing = 10;
        layout->padding = {5, 20, 15, 30};
        layout->childAlignment = 0; // left
        AddBox(*column, "A", {}, {100, 50});
        AddBox(*column, "Hidden", {}, {100, 500})->SetActive(false);
        Node* b = AddBox(*column, "B", {}, {200, 40});
        b->pivot = {0, 0}; // positions account for each child's pivot

        row = c->CreateChild("Row");
        row->size = {0, 100};
        row->pivot = {0, 0.5f};
        auto* rowLayout = row->AddComponent<LayoutGroup>();
        rowLayout->direction = LayoutGroup::Direction::Horizontal;
        rowLayout->childAlignment = 1; // top
        AddBox(*row, "A", {}, {60, 20});
        AddBox(*row, "B", {}, {40, 100});
    });
    // Column: 30 + 50 + 10 + 40 + 20 high; A's top at -30, B's top 10 below A.
    EXPECT_FLOAT_EQ(column->size.y, 150);
    EXPECT_EQ(column->Find("A")->LocalPosition(), (Vec3{-150 + 5 + 50, -30 - 25, 0}));
    EXPECT_EQ(column->Find("B")->LocalPosition(), (Vec3{-150 + 5, -90 - 40, 0}));
    EXPECT_FLOAT_EQ(row->size.x, 100);
    EXPECT_EQ(row->Find("A")->LocalPosition(), (Vec3{30, 40, 0}));
    EXPECT_EQ(row->Find("B")->LocalPosition(), (Vec3{80, 0, 0}));

    // Showing the hidden child makes room for it in the next frame.
    column->Find("Hidden")->SetActive(true);
    backend.Frame();
    EXPECT_FLOAT_EQ(column->size.y, 660);
    EXPECT_FLOAT_EQ(column->Find("B")->LocalPosition().y, -600 - 40);
}

TEST_F(LayoutTest, ScrollViewSeesAGrownContentInTheSameFrame) {
    ScrollView* view = nullptr;
    Node* content = nullptr;
    Build([&](Node& root) {
        Node* list = AddBox(*AddCanvas(root, "C", 0), "List", {0, 0}, {400, 400});
        content = list->CreateChild("Content");
        content->size = {400, 0};
        content->pivot = {0.5f, 1};
        content->SetLocalPosition({0, 200});
        content->AddComponent<LayoutGroup>();
        view = list->AddComponent<ScrollView>();
        view->content = content;
    });
    // Fill the list and scroll to its bottom in one go, as a popup's set-up does.
    for (int i = 0; i < 10; ++i)
        AddBox(*content, "Row" + std::to_string(i), {}, {400, 100});
    view->normalizedPosition.y = 0;
    backend.Frame();
    EXPECT_FLOAT_EQ(content->size.y, 1000);
    EXPECT_NEAR(content->LocalPosition().y, 800, 1e-3);
    EXPECT_EQ(backend.Drawn().FromSubtree("C/List/Content").front()->source, "C/List/Content/Row6");
}

} // namespace
} // namespace uitest
