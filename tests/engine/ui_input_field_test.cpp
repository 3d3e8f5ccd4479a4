// Input fields: focus by tap, typed text with its limit, change listeners.
#include "UiFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace uitest {
namespace {

// Runs one input field on a canvas and checks its text, its focus, its label and placeholder, and
// what its listeners heard. SetUp builds the tree before each test and connects listeners that
// append to changes and ends, so both the values and their number can be compared. Typed text
// lands only while the field has focus, which a tap or ActivateInputField gives; SetText and
// direct writes work without it. Input takes effect in a frame, so Type runs one before it
// returns.
struct InputFieldTest : UiFixture {
    InputField* field = nullptr;
    Text *label = nullptr, *hint = nullptr;
    std::vector<std::string> changes, ends;
    static constexpr Vec2 fieldPos{0, 300};

    void SetUp() override {
        Build([&](Node& root) {
            Node* canvas = AddCanvas(root, "Canvas", 0);
            // Fills y from -960 to 960 behind the field, which covers only 250 to 350, so the tap
            // at y -600 lands here and not on the field.
            AddBox(*canvas, "Background", {0, 0}, {1080, 1920});
            Node* n = AddBox(*canvas, "Name", fieldPos, {600, 100});
            field = n->AddComponent<InputField>();
            Node* l = n->CreateChild("Text");
            l->size = n->size;
            label = l->AddComponent<Text>();
            Node* h = n->CreateChild("Placeholder");
            h->size = n->size;
            hint = h->AddComponent<Text>();
            hint->text = "Enter name...";
            field->textComponent = label;
            field->placeholder = hint;
            field->characterLimit = 5;
            connections.push_back(
                field->onValueChanged.Connect([this](const std::string& t) { changes.push_back(t); }));
            connections.push_back(
                field->onEndEdit.Connect([this](const std::string& t) { ends.push_back(t); }));
        });
    }
    // The whole text is queued before the first backspace, and one frame handles both, so a call
    // adds at most one entry to changes: two backspaces on "abcde" report "abc" once.
    void Type(const std::string& text, int backspaces = 0) {
        engine.GetInput().FeedText(text);
        for (int i = 0; i < backspaces; ++i)
            engine.GetInput().FeedBackspace();
        backend.Frame();
    }
};

TEST_F(InputFieldTest, TypingNeedsFocusAndATapGivesIt) {
    Type("abc");
    EXPECT_EQ(field->text, "");
    EXPECT_FALSE(field->IsFocused());
    Press(fieldPos);
    EXPECT_FALSE(field->IsFocused()); // focus comes with the release on the field
    Release(fieldPos);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(engine.Events().FocusedInputField(), field);
    Type("Ann");
    EXPECT_EQ(field->text, "Ann");
    EXPECT_EQ(label->text, "Ann");
    EXPECT_FALSE(hint->Enabled());
    EXPECT_EQ(backend.Drawn().FindText("Enter name..."), nullptr);
    ASSERT_NE(backend.Drawn().FindText("Ann"), nullptr);
    // A press elsewhere ends the edit.
    Tap({0, -600});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Ann"}));
    // With the focus gone the text is dropped, and the finished edit keeps its value.
    Type("x");
    EXPECT_EQ(field->text, "Ann");
}

TEST_F(InputFieldTest, CharacterLimitBackspacesAndListeners) {
    field->ActivateInputField();
    struct Step {
        std::string typed;
        int backspaces;
        std::string expected;
    };
    const Step steps[] = {
        {"ab", 0, "ab"},
        {"cdefg", 0, "abcde"}, // the limit is 5
        {"z", 0, "abcde"},     // full: nothing changes, no notification
        {"", 2, "abc"},
        {"\n\t", 0, "abc"},                                     // control characters are dropped
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 0, "abc\xC3\xA9\xC3\xA9"}, // the limit counts characters, not bytes
        {"", 1, "abc\xC3\xA9"},                                 // a backspace removes a whole character
        {"", 9, ""},
    };
    std::vector<std::string> expectedChanges;
    for (const Step& s : steps) {
        // Taken before typing so that a step that leaves the text alone expects no notification.
        // The steps with "z" and with control characters add nothing, which leaves six expected
        // changes from eight steps.
        const std::string before = field->text;
        Type(s.typed, s.backspaces);
        EXPECT_EQ(field->text, s.expected) << s.typed;
        if (s.expected != before) expectedChanges.push_back(s.expected);
    }
    EXPECT_EQ(changes, expectedChanges); // once per frame of change, never for no change
    EXPECT_TRUE(hint->Enabled());
}

TEST_F(InputFieldTest, SetTextAndDirectWrites) {
    field->SetText("Bartholomew");
    EXPECT_EQ(field->text, "Barth");
    EXPECT_EQ(changes, (std::vector<std::string>{"Barth"}));
    // No frame runs between this call and the next write, so "Cy" is never reported; the count of
    // 1 below shows that neither write has notified yet.
    field->SetTextWithoutNotify("Cy");
    field->text = "Dorothy"; // a plain write: cut and notified at the next frame
    EXPECT_EQ(changes.size(), 1u);
    backend.Frame();
    EXPECT_EQ(field->text, "Dorot");
    EXPECT_EQ(changes.back(), "Dorot");
    EXPECT_EQ(label->text, "Dorot");
}

TEST_F(InputFieldTest, NonInteractableFieldTakesNoFocusAndLosesIt) {
    field->ActivateInputField();
    ASSERT_TRUE(field->IsFocused());
    field->interactable = false;
    // The frame inside Type takes the focus away, and the text fed for that same frame must not
    // slip in.
    Type("abc");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(field->text, "");
    Tap(fieldPos);
    EXPECT_FALSE(field->IsFocused());
    // Hiding a focused field ends its edit.
    field->interactable = true;
    Tap(fieldPos);
    ASSERT_TRUE(field->IsFocused());
    // The focus must be gone at once, as no frame runs before the check.
    field->GetNode()->SetActive(false);
    EXPECT_EQ(engine.Events().FocusedInputField(), nullptr);
}

} // namespace
} // namespace uitest
