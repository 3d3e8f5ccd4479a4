// Scenario scripts and the harness over a small scene made for the test.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

using runway::testing::Harness;

namespace {

// A counter button that writes its count to the preferences and logs each tap.
struct Counter : engine::Component {
    engine::Connection click;
    int count = 0;

protected:
    void OnEnable() override {
        click = GetComponent<engine::Button>()->AddListener([this] {
            ++count;
            GetNode()->Parent()->Find("Label")->GetComponent<engine::Text>()->text = "Taps: " + std::to_string(count);
            GetEngine().Preferences().SetString("Taps", std::to_string(count));
            GetEngine().GetLog().Info("tapped " + std::to_string(count));
        });
    }
    void OnDisable() override { click.Release(); }
};

void RegisterSample(engine::Engine& engine) {
    engine.Scenes().Register("Sample", [](engine::Scene& s, engine::Engine&) {
        engine::Node* canvas = s.Root().CreateChild("Canvas");
        canvas->AddComponent<engine::Canvas>();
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
        hidden->SetSiblingIndex(2);  // under Cover
    });
}

struct Scenarios : ::testing::Test {
    Harness h;
    void SetUp() override { RegisterSample(h.Engine()); }
};

TEST_F(Scenarios, APassingScriptTapsThroughThePointerAndChecksStateLogAndStore) {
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
    EXPECT_EQ(h.Clock().Now().Hour(), 2);
}

struct FailureCase {
    const char* script;
    const char* message;
};

class ScriptFailures : public Scenarios, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ScriptFailures, StopAtTheFirstFailureNamingTheLine) {
    EXPECT_EQ(h.Script(std::string("load Sample\n") + GetParam().script), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptFailures,
    ::testing::Values(
        FailureCase{"bogus 1\n", "inline:2: unknown command 'bogus'"},
        FailureCase{"wait soon\n", "inline:2: expected a number of seconds, got 'soon'"},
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

TEST_F(Scenarios, WaitAdvancesWholeFramesOfSimulatedTime) {
    ASSERT_TRUE(h.Load("Sample"));
    const long before = h.Engine().GetTime().frameCount;
    h.Advance(1.0);
    EXPECT_EQ(h.Engine().GetTime().frameCount - before, 60);
}

} // namespace
