// Scenario scripts and the harness over a small scene made for the test.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

using runway::testing::Harness;

namespace {

// A counter button that writes its count to the preferences and logs each tap.
struct Counter : engine::Component {
    // Held so that OnDisable can release it. The listener captures this component and must not
    // stay connected without it.
    engine::Connection click;
    int count = 0;

protected:
    void OnEnable() override {
        // The label is looked up at each tap, not when the listener is added, because
        // RegisterSample creates it after this component. One tap leaves three traces, in text,
        // store and log, so a script can check each of them separately.
        click = GetComponent<engine::Button>()->AddListener([this] {
            ++count;
            GetNode()->Parent()->Find("Label")->GetComponent<engine::Text>()->text = "Taps: " + std::to_string(count);
            GetEngine().Preferences().SetString("Taps", std::to_string(count));
            GetEngine().GetLog().Info("tapped " + std::to_string(count));
        });
    }
    // OnEnable connects again, so releasing here keeps one tap worth one count after the node is
    // hidden and shown.
    void OnDisable() override { click.Release(); }
};

void RegisterSample(engine::Engine& engine) {
    // Only registers the builder; the nodes come into being when a script or test loads "Sample".
    engine.Scenes().Register("Sample", [](engine::Scene& s, engine::Engine&) {
        engine::Node* canvas = s.Root().CreateChild("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // Positions count from the centre, so a 1080 by 1920 screen shows x from -540 to 540 and y
        // from -960 to 960. The nodes below are placed against those limits.
        canvas->size = {1080, 1920};
        engine::Node* button = canvas->CreateChild("Button");
        button->size = {300, 120};
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>();
        button->AddComponent<Counter>();
        engine::Node* label = canvas->CreateChild("Label");
        label->SetLocalPosition({0, 300, 0});
        label->AddComponent<engine::Text>()->text = "Taps: 0";
        engine::Node* cover = canvas->CreateChild("Cover");
        cover->SetLocalPosition({400, 0, 0});
        cover->size = {300, 300};
        cover->AddComponent<engine::Image>();
        engine::Node* hidden = canvas->CreateChild("Hidden");
        hidden->SetLocalPosition({400, 0, 0});
        hidden->size = {100, 100};
        hidden->AddComponent<engine::Image>();
        hidden->AddComponent<engine::Button>();
        // The children so far are Button 0, Label 1, Cover 2 and Hidden 3. Moving Hidden to 2 puts
        // it before Cover, and later siblings lie on top. Its 100 units sit wholly inside Cover's
        // 300.
        hidden->SetSiblingIndex(2);  // under Cover
        engine::Node* away = canvas->CreateChild("Away");  // beyond the right edge
        // With a width of 200 this spans x from 600 to 800, entirely past the edge at 540.
        away->SetLocalPosition({700, -600, 0});
        away->size = {200, 200};
        away->AddComponent<engine::Image>();
        away->AddComponent<engine::Button>();
        // A fixed window whose child lies outside it: clipped, and no list to scroll.
        engine::Node* window = canvas->CreateChild("Window");
        window->SetLocalPosition({-300, -600, 0});
        window->size = {200, 200};
        window->AddComponent<engine::RectMask>();
        engine::Node* inside = window->CreateChild("Clipped");
        // The offset is relative to the window: -600 + 250 puts the centre at y -350, and the
        // child spans -425 to -275. The window ends at -500, so the child is on the screen and
        // only the mask hides it.
        inside->SetLocalPosition({0, 250, 0});
        inside->size = {150, 150};
        inside->AddComponent<engine::Image>();
        inside->AddComponent<engine::Button>();
    });
}

struct Scenarios : ::testing::Test {
    Harness h;
    // The scene has to be registered before any script line or Load can name it.
    void SetUp() override { RegisterSample(h.Engine()); }
};

TEST_F(Scenarios, APassingScriptTapsThroughThePointerAndChecksStateLogAndStore) {
    // Script returns an empty string on success and the failure message otherwise, so comparing
    // with "" shows the reason when a line fails.
    EXPECT_EQ(h.Script(R"(# a sample run
load Sample
expect-text Canvas/Label Taps: 0
tap Canvas/Button
tap Canvas/Button
wait 0.5
expect-text Canvas/Label Taps: 2
expect-log tapped 2
expect-pref Taps 2
set-pref Other some text
expect-pref Other some text
expect-active Canvas/Button
set-clock 2026-03-29T01:30:00
move-clock 3600
)"),
              "");
    EXPECT_EQ(h.Get<Counter>("Canvas/Button")->count, 2);
    // 01:30 plus 3600 seconds is 02:30. Many European zones skip that hour on the chosen day, so
    // reading 2 shows that the simulated local clock makes no such jump.
    EXPECT_EQ(h.Clock().Now().Hour(), 2);
}

struct FailureCase {
    const char* script;
    const char* message;
};

// Scenarios already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class ScriptFailures : public Scenarios, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ScriptFailures, StopAtTheFirstFailureNamingTheLine) {
    EXPECT_EQ(h.Script(std::string("load Sample\n") + GetParam().script), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptFailures,
    ::testing::Values(
        FailureCase{"bogus 1\n", "inline:2: unknown command 'bogus'"},
        FailureCase{"wait soon\n", "inline:2: expected a number of seconds (0 to 3600), got 'soon'; move-clock "
                                    "moves the device clock further"},
        // Huge numbers would run frames for ever or overflow the clock.
        FailureCase{"wait 1e8\n", "inline:2: expected 0 to 3600 seconds, got '1e8'; move-clock moves the device "
                                   "clock further"},
        FailureCase{"frames 1e10\n", "inline:2: expected 0 to 216000 frames, got '1e10'"},
        FailureCase{"frames 2.5\n", "inline:2: expected a whole number of frames (0 to 216000), got '2.5'"},
        FailureCase{"move-clock 9e11\n", "inline:2: expected -3155760000 to 3155760000 seconds, got '9e11'"},
        FailureCase{"move-clock nan\n",
                    "inline:2: expected a number of seconds (-3155760000 to 3155760000), got 'nan'"},
        FailureCase{"tap Canvas/Away\n", "inline:2: 'Canvas/Away' is outside the visible area: off the screen "
                                          "(its centre 700,-600)"},
        FailureCase{"tap Canvas/Window/Clipped\n",
                    "inline:2: 'Canvas/Window/Clipped' is outside the visible area: clipped by 'Canvas/Window' "
                    "(its centre -300,-350)"},
        FailureCase{"scroll Canvas/Label 0.5\n", "inline:2: 'Canvas/Label' is not a scrolling list"},
        FailureCase{"tap Canvas/Nowhere\n", "inline:2: no node at 'Canvas/Nowhere'"},
        FailureCase{"tap Canvas/Hidden\n", "inline:2: 'Canvas/Hidden' is covered by 'Canvas/Cover'"},
        FailureCase{"expect-text Canvas/Label Taps: 9\n",
                    "inline:2: expected text 'Taps: 9' at 'Canvas/Label', found 'Taps: 0'"},
        FailureCase{"expect-log never said\n", "inline:2: expected a log line containing 'never said'"},
        FailureCase{"expect-pref Taps 1\n", "inline:2: expected '1' stored under 'Taps', found ''"},
        FailureCase{"set-clock yesterday\n",
                    "inline:2: expected a local date-time YYYY-MM-DDTHH:MM:SS, got 'yesterday'"},
        FailureCase{"expect-active\n", "inline:2: 'expect-active' takes 1 argument(s)"},
        FailureCase{"load Nope\n", "inline:2: no scene named 'Nope'"},
        FailureCase{"\n# fine\nexpect-active Canvas/Label\nexpect-inactive Canvas/Label\n",
                    "inline:5: expected 'Canvas/Label' to be hidden, but it is active"}));

TEST_F(Scenarios, ATapReachesWhatATallerScreenShows) {
    ASSERT_TRUE(h.Load("Sample"));
    engine::Node* away = h.Find("Canvas/Away");
    // The node is 200 high, so it spans y from -1200 to -1000. A height of 1920 ends at -960 and
    // shows none of it; a height of 2400 ends at -1200 and shows all of it.
    away->SetLocalPosition({0, -1100, 0}); // below a 9:16 screen, inside a 9:20 one
    // A refused tap returns false and leaves its reason in lastError.
    EXPECT_FALSE(h.Tap("Canvas/Away"));
    EXPECT_NE(h.lastError.find("off the screen"), std::string::npos) << h.lastError;
    h.Engine().SetScreen({{1080, 2400}});
    h.Step(1);
    EXPECT_TRUE(h.Tap("Canvas/Away")) << h.lastError;
}

TEST_F(Scenarios, WaitAdvancesWholeFramesOfSimulatedTime) {
    ASSERT_TRUE(h.Load("Sample"));
    // Taken after the load, so frames that loading may run are not counted. One second must then
    // add exactly 60.
    const long before = h.Engine().GetTime().frameCount;
    h.Advance(1.0);
    EXPECT_EQ(h.Engine().GetTime().frameCount - before, 60);
}

} // namespace
