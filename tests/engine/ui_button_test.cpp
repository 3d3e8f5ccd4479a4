// Button clicks through the real pointer: a press and a release on the same button.
#include "UiFixture.h"
#include "engine/ui/EventSystem.h"

namespace uitest {
namespace {

struct ButtonTest : UiFixture {
    Button *a = nullptr, *b = nullptr;
    Node* canvas = nullptr;
    int clicksA = 0, clicksB = 0;
    static constexpr Vec2 posA{-200, 0}, posB{200, 0};

    void SetUp() override {
        Build([&](Node& root) {
            canvas = AddCanvas(root, "Canvas", 0);
            a = AddButton(*canvas, "A", posA, {200, 100}, &clicksA, connections);
            b = AddButton(*canvas, "B", posB, {200, 100}, &clicksB, connections);
        });
    }
};

TEST_F(ButtonTest, PressAndReleaseOnTheSameButtonClicksOnce) {
    Tap(posA);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);
    // Wandering off and back before the release still clicks (same button on release).
    Press(posA);
    MoveTo({0, 500});
    EXPECT_TRUE(a->IsPressed());
    Release(posA + Vec2{50, 0});
    EXPECT_EQ(clicksA, 2);
    EXPECT_FALSE(a->IsPressed());
}

TEST_F(ButtonTest, PressAndReleaseOnDifferentPlacesClickNothing) {
    Press(posA);
    Release(posB);
    Press(posB);
    Release({0, 600}); // nothing there
    Press({0, 600});
    Release(posA);
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(clicksB, 0);
}

TEST_F(ButtonTest, ClickOnALabelReachesTheButtonAbove) {
    Node* label = a->GetNode()->CreateChild("Label");
    label->size = {200, 100};
    label->AddComponent<Text>()->text = "Play";
    Tap(posA);
    EXPECT_EQ(clicksA, 1);
}

TEST_F(ButtonTest, NonInteractableButtonsDoNothingButStillShieldWhatIsBehind) {
    // B moved over A: B on top.
    b->GetNode()->SetLocalPosition(Vec3(posA));
    struct Case {
        const char* what;
        std::function<void()> apply, undo;
    };
    const Case cases[] = {
        {"interactable off", [&] { b->interactable = false; }, [&] { b->interactable = true; }},
        {"group not interactable", [&] { canvas->AddComponent<CanvasGroup>()->interactable = false; },
         [&] { canvas->GetComponent<CanvasGroup>()->Destroy(); }},
        {"component disabled", [&] { b->SetEnabled(false); }, [&] { b->SetEnabled(true); }},
    };
    for (const Case& tc : cases) {
        tc.apply();
        Tap(posA);
        b->Click(); // a programmatic click obeys the same rule
        EXPECT_EQ(clicksB, 0) << tc.what;
        EXPECT_EQ(clicksA, 0) << tc.what;
        tc.undo();
        backend.Frame();
    }
    Tap(posA);
    EXPECT_EQ(clicksB, 1);
    // Interactable again only at the release: the click happens (the press was held).
    b->interactable = false;
    Press(posA);
    b->interactable = true;
    Release(posA);
    EXPECT_EQ(clicksB, 2);
}

TEST_F(ButtonTest, ListenersAddedOrRemovedDuringAClick) {
    std::vector<std::string> calls;
    Connection second, late;
    Connection first = a->AddListener([&] {
        calls.push_back("first");
        second.Release(); // removed before its turn: skipped in this click
        if (!late.Connected()) late = a->AddListener([&] { calls.push_back("late"); });
    });
    second = a->AddListener([&] { calls.push_back("second"); });
    Connection self;
    self = a->AddListener([&] {
        calls.push_back("self");
        self.Release(); // removing itself mid-call is safe
    });
    Tap(posA);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self"}));
    calls.clear();
    Tap(posA);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
    // A listener that destroys its own button: the click ends cleanly, later taps do nothing.
    Connection kill = b->AddListener([&] { b->GetNode()->Destroy(); });
    Tap(posB);
    Tap(posB);
    EXPECT_EQ(clicksB, 1);
}

TEST_F(ButtonTest, TintShowsPressedAndDisabled) {
    Image* image = a->GetNode()->GetComponent<Image>();
    ASSERT_EQ(a->TargetGraphic(), image);
    Press(posA);
    EXPECT_EQ(image->Tint(), a->pressedColor);
    const DrawCommand* drawn = backend.Drawn().FindGeometry("Canvas/A");
    ASSERT_NE(drawn, nullptr);
    EXPECT_FLOAT_EQ(drawn->vertices[0].color.r, a->pressedColor.r);
    Release(posA);
    EXPECT_EQ(image->Tint(), a->normalColor);
    a->interactable = false;
    backend.Frame();
    EXPECT_EQ(image->Tint(), a->disabledColor);
    EXPECT_FLOAT_EQ(backend.Drawn().FindGeometry("Canvas/A")->color.a, a->disabledColor.a);
}

TEST_F(ButtonTest, PointerOverUiAnswersForThePointerPosition) {
    MoveTo(posB);
    EXPECT_TRUE(engine.Events().IsPointerOverUi());
    MoveTo({0, 800});
    EXPECT_FALSE(engine.Events().IsPointerOverUi());
}

} // namespace
} // namespace uitest
