// The multicast slot: order, last value, answers coming and going during a call.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Signal.h"

using namespace engine;

namespace {

TEST(Signal, RunsAnswersInOrderAndYieldsTheLastValue) {
    Signal<int(int)> slot;
    std::vector<int> order;
    // A Connection stops its answer when destroyed, so both are kept in variables. Each answer
    // gets the original argument: 4 gives 5 and then 40, not 50 as chaining would.
    Connection a = slot.Connect([&](int x) { order.push_back(1); return x + 1; });
    Connection b = slot.Connect([&](int x) { order.push_back(2); return x * 10; });
    EXPECT_EQ(slot(4), 40);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(Signal, NoAnswerYieldsTheEmptyValue) {
    Signal<int()> ints;
    Signal<std::string()> texts;
    Signal<Node*()> nodes;
    Signal<void()> nothing;
    EXPECT_EQ(ints(), 0);
    EXPECT_EQ(texts(), "");
    EXPECT_EQ(nodes(), nullptr);
    nothing();
}

TEST(Signal, ReleasedOrDestroyedConnectionsStopAnswering) {
    Signal<int()> slot;
    Connection keep = slot.Connect([] { return 1; });
    {
        Connection temp = slot.Connect([] { return 2; });
        EXPECT_EQ(slot(), 2);
    }
    EXPECT_EQ(slot(), 1);
    keep.Release();
    EXPECT_EQ(slot(), 0);
    EXPECT_FALSE(slot.HasAnswer());
}

TEST(Signal, AnswersAddedDuringACallRunFromTheNextCall) {
    Signal<void()> slot;
    std::vector<std::string> calls;
    // Keeps the new connections alive beyond the answer that makes them; a local would disconnect
    // on return. The second call adds another answer too, yet "new" appears once because that one
    // waits for a third call.
    std::vector<Connection> added;
    Connection a = slot.Connect([&] {
        calls.push_back("a");
        added.push_back(slot.Connect([&] { calls.push_back("new"); }));
    });
    slot();
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    calls.clear();
    slot();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "new"}));
}

TEST(Signal, AnswersRemovedDuringACallAreSkippedNeverDoubled) {
    Signal<void()> slot;
    std::vector<std::string> calls;
    // Declared ahead of the first answer so its lambda can refer to b, which is connected further
    // down.
    Connection b, c;
    Connection a = slot.Connect([&] {
        calls.push_back("a");
        b.Release();    // later answer removed before its turn: skipped
        a.Release();    // itself: fine while running
    });
    b = slot.Connect([&] { calls.push_back("b"); });
    c = slot.Connect([&] { calls.push_back("c"); });
    slot();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    calls.clear();
    slot();
    EXPECT_EQ(calls, std::vector<std::string>{"c"});
}

// Released answers are kept aside until they are half the list; what they captured still
// goes at once, or when the call running them ends; the rest answer in their order.
TEST(Signal, ReleasingManyAnswersKeepsTheOthersInOrderAndDropsCaptures) {
    Signal<void()> slot;
    std::vector<int> order;
    std::vector<Connection> c;
    for (int i = 0; i < 10; ++i) c.push_back(slot.Connect([&order, i] { order.push_back(i); }));
    auto held = std::make_shared<int>(1);
    // The lambda's copy becomes the sole owner once held is reset, so watch expires only if
    // Release destroys the capture right away.
    Connection capturing = slot.Connect([held] {});
    Connection self;
    self = slot.Connect([&] { self.Release(); }); // releases itself while it runs
    std::weak_ptr<int> watch = held;
    held.reset();
    capturing.Release();
    EXPECT_TRUE(watch.expired());
    for (int i : {0, 3, 4, 7}) c[size_t(i)].Release();
    // Twelve answers were connected; capturing and four numbered ones are gone, which leaves 7.
    // The call below lets self release itself, hence 6 afterwards.
    EXPECT_EQ(slot.AnswerCount(), 7u);
    slot();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 5, 6, 8, 9}));
    EXPECT_EQ(slot.AnswerCount(), 6u);
    // Four of these were released earlier, so this also covers releasing twice. The emptied slot
    // must still accept a new answer, as late shows.
    for (auto& x : c) x.Release();
    EXPECT_FALSE(slot.HasAnswer());
    Connection late = slot.Connect([&order] { order.push_back(42); });
    order.clear();
    slot();
    EXPECT_EQ(order, (std::vector<int>{42}));
}

// The connection is released after its slot is gone, so it must notice the loss and not reach into
// the dead slot.
TEST(Signal, ConnectionOutlivingItsSignalIsHarmless) {
    Connection c;
    {
        Signal<void()> slot;
        c = slot.Connect([] {});
    }
    c.Release();
    EXPECT_FALSE(c.Connected());
}

// A component answering a static slot while enabled, as game hubs do.
struct Answerer : Component {
    // Shared by all Answerer instances and longer lived than any scene, so an answer left behind
    // would be called with a dead component.
    static inline Signal<int()> Ask;
    Connection connection;
    int value = 7;
    bool disableSelfWhenAsked = false;

protected:
    void OnEnable() override {
        connection = Ask.Connect([this] {
            // Hiding the node runs OnDisable, which releases this very connection in the middle of
            // its answer. The lambda must outlast that, since value is still read through this on
            // the next line.
            if (disableSelfWhenAsked) GetNode()->SetActive(false);
            return value;
        });
    }
    void OnDisable() override { connection.Release(); }
};

TEST(Signal, ComponentsAnswerWhileEnabledAndMayDisableInsideTheirAnswer) {
    Engine engine;
    engine.Scenes().Register("S", [](Scene& s, Engine&) {
        s.Root().CreateChild("One")->AddComponent<Answerer>()->value = 1;
        s.Root().CreateChild("Two")->AddComponent<Answerer>()->value = 2;
    });
    engine.Scenes().LoadScene("S");
    engine.Tick(0);
    auto* scene = engine.Scenes().ActiveScene();
    // Two was created last and so answers last, which makes its 2 the result; with Two gone, One's
    // 1 comes through.
    EXPECT_EQ(Answerer::Ask(), 2);
    scene->Find("Two")->GetComponent<Answerer>()->disableSelfWhenAsked = true;
    EXPECT_EQ(Answerer::Ask(), 2);  // answered, then removed itself
    EXPECT_EQ(Answerer::Ask(), 1);
    // Enabling connects afresh at the end of the list, so Two decides the result again. The flag
    // is cleared before the next question, or Two would drop out once more.
    scene->Find("Two")->SetActive(true);
    scene->Find("Two")->GetComponent<Answerer>()->disableSelfWhenAsked = false;
    EXPECT_EQ(Answerer::Ask(), 2);
    engine.Scenes().LoadScene("S");
    engine.Tick(0);  // the old scene's answers leave with it
    // Two answers, not four: unloading the old scene must have released its pair.
    EXPECT_EQ(Answerer::Ask.AnswerCount(), 2u);
}

} // namespace
