// The scene renderer: what a frame's draw list holds, in which order, with which colours
// and clips.
#include "UiFixture.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/CanvasDrawable.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"

namespace uitest {
namespace {

using Kind = DrawCommand::Kind;
using RenderTest = UiFixture;

// Flattens a draw list to one string per command, so that a single comparison fixes order, count
// and clip nesting together. Geometry and text look alike here, as both give just their source.
std::vector<std::string> Sources(const DrawList& list) {
    std::vector<std::string> out;
    for (const auto& c : list.commands)
        out.push_back(c.kind == Kind::PushClip  ? "push " + c.source
                      : c.kind == Kind::PopClip ? "pop"
                                                : c.source);
    return out;
}

TEST_F(RenderTest, CanvasesDrawInSortingOrderNestedOnesInTheirOwn) {
    Build([&](Node& root) {
        // Built first but given the highest order, so tree order alone would put it in the wrong
        // place.
        Node* top = AddCanvas(root, "Top", 10);
        AddBox(*top, "Box", {0, 0}, {10, 10});
        Node* main = AddCanvas(root, "Main", 0);
        AddBox(*main, "Back", {0, 0}, {10, 10});
        Node* popup = AddCanvas(*main, "Popup", 5); // nested, between the two
        AddBox(*popup, "Panel", {0, 0}, {10, 10});
        AddBox(*main, "Front", {0, 0}, {10, 10}); // after the nested canvas in the tree, still order 0
        AddBox(*AddCanvas(root, "Tie", 0), "Box", {0, 0}, {10, 10});
    });
    // The persistent root draws after the scene on equal orders.
    Node* persistent = AddCanvas(engine.PersistentRoot(), "Overlay", 0);
    AddBox(*persistent, "Box", {0, 0}, {10, 10});
    backend.Frame();
    // The orders run 0, 0, 0, 5, 10. Main and Tie keep their tree order, Overlay follows them from
    // the persistent root, and Popup waits for all three although it sits inside Main.
    EXPECT_EQ(Sources(backend.LastDrawList()),
              (std::vector<std::string>{"Main/Back", "Main/Front", "Tie/Box", "Overlay/Box",
                                        "Main/Popup/Panel", "Top/Box"}));
    // Changing a sorting order takes effect in the next frame drawn.
    engine.PersistentRoot().Find("Overlay")->GetComponent<Canvas>()->sortingOrder = 20;
    // 20 now beats Top's 10, which moves Overlay from the middle of the list to its end.
    backend.Frame();
    EXPECT_EQ(Sources(backend.LastDrawList()).back(), "Overlay/Box");
}

TEST_F(RenderTest, AlphaMultipliesDownTheTree) {
    Node *outer = nullptr, *inner = nullptr;
    Build([&](Node& root) {
        Node* c = AddCanvas(root, "C", 0);
        outer = c->CreateChild("Outer");
        outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
        inner = outer->CreateChild("Inner");
        inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
        // The box's own alpha joins the product: 0.8 x 0.5 x 0.5 = 0.2. The label and the nested
        // box have no alpha of their own to add and end at 0.25.
        AddBox(*inner, "Box", {0, 0}, {10, 10}, Color{1, 0, 0, 0.8f});
        inner->CreateChild("Label")->AddComponent<Text>()->text = "Hi";
        Node* nested = AddCanvas(*inner, "Nested", 3); // groups above a nested canvas still count
        AddBox(*nested, "Box", {0, 0}, {10, 10});
    });
    const auto drawn = backend.Drawn();
    ASSERT_NE(drawn.FindGeometry("C/Outer/Inner/Box"), nullptr);
    for (const auto& v : drawn.FindGeometry("C/Outer/Inner/Box")->vertices) {
        EXPECT_FLOAT_EQ(v.color.a, 0.2f);
        // Only alpha is multiplied; the colour channels are not darkened along with it.
        EXPECT_FLOAT_EQ(v.color.r, 1);
    }
    EXPECT_FLOAT_EQ(drawn.FindText("Hi")->color.a, 0.25f);
    EXPECT_FLOAT_EQ(drawn.FindGeometry("C/Outer/Inner/Nested/Box")->color.a, 0.25f);

    // Cuts off the outer group's 0.5, so the label keeps only the inner group's 0.5 instead of
    // 0.25.
    inner->GetComponent<CanvasGroup>()->ignoreParentGroups = true;
    backend.Frame();
    EXPECT_FLOAT_EQ(backend.Drawn().FindText("Hi")->color.a, 0.5f);
    // A group faded out draws nothing below it.
    outer->GetComponent<CanvasGroup>()->alpha = 0;
    // Has to be cleared again, or the inner group would go on ignoring the zero set on the outer
    // one.
    inner->GetComponent<CanvasGroup>()->ignoreParentGroups = false;
    backend.Frame();
    // Empty also means that the nested canvas is gone, although it is sorted on its own.
    EXPECT_TRUE(backend.LastDrawList().commands.empty());
}

TEST_F(RenderTest, VerticesCarryTheFullWorldTransform) {
    Node* box = nullptr;
    Build([&](Node& root) {
        Node* c = AddCanvas(root, "C", 0);
        Node* parent = c->CreateChild("Parent");
        parent->SetLocalPosition({100, 200});
        parent->SetLocalScale({2, 2, 1});
        box = AddBox(*parent, "Box", {10, 0}, {40, 20});
        // With the pivot in its lower left corner the box spans 0..40 by 0..20 from its position,
        // and the rotation turns about that corner.
        box->pivot = {0, 0};
        box->SetLocalEulerAngles({0, 0, 90});
        Node* label = parent->CreateChild("Label");
        label->size = {100, 50};
        Text* t = label->AddComponent<Text>();
        t->text = "Score";
        t->fontSize = 30;
    });
    const DrawCommand* geo = backend.Drawn().FindGeometry("C/Parent/Box");
    ASSERT_NE(geo, nullptr);
    // Local (0..40, 0..20) turned a quarter left, scaled by 2, moved to (100 + 20, 200).
    const Rect b = geo->Bounds();
    // After the quarter turn the box's height points left: 20 x 2 = 40 units from x = 120 down to
    // 80. Its width points up: 40 x 2 = 80 units from y = 200.
    EXPECT_NEAR(b.x, 120 - 40, 1e-3);
    EXPECT_NEAR(b.y, 200, 1e-3);
    EXPECT_NEAR(b.w, 40, 1e-3);
    EXPECT_NEAR(b.h, 80, 1e-3);
    EXPECT_EQ(geo->indices.size(), 6u);
    // The pixel size is the scaled size before rotation, 80 by 40, whereas the bounds above have
    // the two sides swapped.
    EXPECT_EQ(geo->pixelSize, (Vec2{80, 40}));
    const DrawCommand* text = backend.Drawn().FindText("Score");
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->fontSize, 60); // scaled with its parent
    // The label is 100 x 50 scaled by 2, so 200 x 100 centred on its parent at (100, 200). That
    // gives x from 0 to 200 and y from 150 to 250; corners 0 and 2 are opposite each other.
    EXPECT_EQ(text->corners[0], (Vec2{0, 150}));
    EXPECT_EQ(text->corners[2], (Vec2{200, 250}));
    EXPECT_EQ(text->source, "C/Parent/Label");
}

TEST_F(RenderTest, BestFitPicksTheLargestSizeThatFits) {
    Text* label = nullptr;
    Build([&](Node& root) {
        Node* n = AddCanvas(root, "C", 0)->CreateChild("Label");
        n->size = {330, 200};
        label = n->AddComponent<Text>();
        label->text = "0123456789"; // 10 glyphs of 0.55 em
        label->bestFit = true;
        // Without wrapping the text is a single line, so here the width of 330 limits the size.
        label->wrap = false;
        label->minSize = 10;
        label->maxSize = 80;
    });
    EXPECT_FLOAT_EQ(backend.Drawn().FindText("0123456789")->fontSize, 60); // 10 x 0.55 x 60 = 330
    // 60 would still fit, so the upper limit decides now.
    label->maxSize = 50;
    backend.Frame();
    EXPECT_FLOAT_EQ(backend.Drawn().FindText("0123456789")->fontSize, 50);
    // 200 glyphs across 330 units leave 1.65 units each, far too little even at size 10. The text
    // is still drawn, overflowing, rather than shrunk further.
    label->text = std::string(200, 'x'); // never fits: the minimum
    backend.Frame();
    EXPECT_FLOAT_EQ(backend.Drawn().TextsContaining("xxx")[0]->fontSize, 10);
    // Wrapped, the line count decides: the largest size whose lines still fit the height.
    label->wrap = true;
    // Raised well out of the way so that the height, not this limit, stops the growth.
    label->maxSize = 200;
    label->text = "aaaa bbbb cccc dddd";
    backend.Frame();
    // The chosen size is not written down as a number. It is bracketed instead: it must fit a
    // height of 200 when measured at the label's width, and one unit more must not.
    const float size = backend.Drawn().FindText("aaaa bbbb cccc dddd")->fontSize;
    ApproximateTextMeasurer m;
    EXPECT_LE(m.Measure(label->text, size, 330, false).y, 200);
    EXPECT_GT(m.Measure(label->text, size + 1, 330, false).y, 200);
}

TEST_F(RenderTest, ScrollContentIsClippedToItsViewportAndCulledOutsideIt) {
    Build([&](Node& root) {
        Node* c = AddCanvas(root, "C", 0);
        Node* list = AddBox(*c, "List", {0, 0}, {400, 400});
        Node* content = list->CreateChild("Content");
        content->size = {400, 1000};
        // The pivot at the top edge makes the content hang down from its position. Row i is
        // centred 50 + 100 * i below that edge, so the ten rows fill the 1000 units exactly.
        content->pivot = {0.5f, 1};
        for (int i = 0; i < 10; ++i)
            AddBox(*content, "Row" + std::to_string(i), {0, -50.f - 100.f * float(i)}, {400, 100});
        // The scroll view lines the content's top up with the viewport's top. Left at the list's
        // centre, the content would show only two rows in the lower half.
        list->AddComponent<ScrollView>()->content = content;
        AddBox(*c, "After", {0, 0}, {10, 10});
        // A RectMask clips the same way, and nested clips intersect.
        Node* mask = c->CreateChild("Mask");
        mask->size = {100, 100};
        mask->AddComponent<RectMask>();
        Node* inner = mask->CreateChild("Inner");
        // Shifted by half its width, so that it overlaps only the right half of the outer mask.
        inner->SetLocalPosition({50, 0});
        inner->size = {100, 100};
        inner->AddComponent<RectMask>();
        AddBox(*inner, "Box", {0, 0}, {100, 100});
    });
    const auto& list = backend.LastDrawList();
    // Row4 begins exactly at the viewport's lower edge, and merely touching it is not enough to be
    // drawn. The list's own box comes before its push, and every push is closed by a pop,
    // innermost first.
    EXPECT_EQ(Sources(list), (std::vector<std::string>{
                                 "C/List", "push C/List", "C/List/Content/Row0", "C/List/Content/Row1",
                                 "C/List/Content/Row2", "C/List/Content/Row3", "pop", "C/After",
                                 "push C/Mask", "push C/Mask/Inner", "C/Mask/Inner/Box", "pop", "pop"}));
    EXPECT_EQ(list.commands[1].clip, (Rect{-200, -200, 400, 400}));
    // The outer mask covers x from -50 to 50 and the inner one 0 to 100. What they share is 0 to
    // 50, and the pushed clip is already that intersection.
    EXPECT_EQ(list.commands[9].clip, (Rect{0, -50, 50, 100}));
    // Scrolled to the bottom, the last rows show instead.
    engine.Scenes().ActiveScene()->Find("C/List")->GetComponent<ScrollView>()->SetVerticalNormalizedPosition(
        0);
    backend.Frame();
    const auto rows = backend.Drawn().FromSubtree("C/List/Content");
    // At the bottom the viewport shows the last 400 of the 1000 units, which are Row6 to Row9.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows.front()->source, "C/List/Content/Row6");
    // The query sees what is on top through the clips.
    EXPECT_EQ(backend.Drawn().TopmostAt({0, 150})->source, "C/List/Content/Row6");
    // Row5 would lie here, from y = 200 to 300, if the viewport did not end at 200.
    EXPECT_EQ(backend.Drawn().TopmostAt({0, 250}), nullptr);
}

// A minimal drawable that records the alpha it is handed and emits one vertex at its node's
// origin. That is enough to check order, transform and group alpha without depending on a real
// component such as the particle system.
class Sparkle : public Component, public ICanvasDrawable {
public:
    // Starts at a value no alpha can have, so a drawable that was never called cannot pass for one
    // drawn at 0.
    float seenAlpha = -1;
    void AppendCanvasDraw(const Mat4& nodeToLayout, float alpha, DrawList& out) override {
        seenAlpha = alpha;
        DrawCommand cmd;
        // A fixed name instead of the node's path, which is why the expected list says "sparkle"
        // and not "C/Burst".
        cmd.source = "sparkle";
        cmd.vertices.push_back({nodeToLayout.TransformPoint({0, 0, 0}).xy(), {}, {}});
        out.commands.push_back(std::move(cmd));
    }
};

TEST_F(RenderTest, CanvasDrawablesDrawInTreeOrder) {
    Sparkle* sparkle = nullptr;
    Build([&](Node& root) {
        Node* c = AddCanvas(root, "C", 0);
        c->AddComponent<CanvasGroup>()->alpha = 0.5f;
        AddBox(*c, "Before", {0, 0}, {10, 10});
        Node* burst = c->CreateChild("Burst");
        burst->SetLocalPosition({30, 40});
        sparkle = burst->AddComponent<Sparkle>();
        AddBox(*c, "After", {0, 0}, {10, 10});
    });
    const auto& list = backend.LastDrawList();
    EXPECT_EQ(Sources(list), (std::vector<std::string>{"C/Before", "sparkle", "C/After"}));
    EXPECT_EQ(list.commands[1].vertices[0].pos, (Vec2{30, 40}));
    // The renderer passes the groups' alpha in; applying it to the vertices is left to the
    // drawable.
    EXPECT_FLOAT_EQ(sparkle->seenAlpha, 0.5f);
    // Disabling the component alone is enough, and only the two boxes remain.
    sparkle->SetEnabled(false);
    backend.Frame();
    EXPECT_EQ(backend.LastDrawList().commands.size(), 2u);
}

TEST_F(RenderTest, HiddenDisabledAndEmptyThingsDrawNothing) {
    Node* c = nullptr;
    Build([&](Node& root) {
        c = AddCanvas(root, "C", 0);
        AddBox(*c, "Hidden", {0, 0}, {10, 10})->SetActive(false);
        // The node stays active and only its image is disabled, unlike "Hidden" above, where the
        // whole node is off.
        AddBox(*c, "Off", {0, 0}, {10, 10})->GetComponent<Image>()->SetEnabled(false);
        AddBox(*c, "Clear", {0, 0}, {10, 10}, Color::Clear());
        AddBox(*c, "Empty", {0, 0}, {10, 10})->GetComponent<Image>()->fillAmount = 0;
        c->CreateChild("NoText")->AddComponent<Text>();
        Node* noCanvas = root.CreateChild("Loose"); // not under any canvas
        AddBox(*noCanvas, "Box", {0, 0}, {10, 10});
        // One visible box keeps the check honest: a renderer that drew nothing at all would fail
        // it.
        AddBox(*c, "Shown", {0, 0}, {10, 10});
    });
    EXPECT_EQ(Sources(backend.LastDrawList()), (std::vector<std::string>{"C/Shown"}));
    // The canvas component is switched off while its node stays active, and the box it was drawing
    // disappears with it.
    c->GetComponent<Canvas>()->SetEnabled(false);
    backend.Frame();
    EXPECT_TRUE(backend.LastDrawList().commands.empty());
}

} // namespace
} // namespace uitest
