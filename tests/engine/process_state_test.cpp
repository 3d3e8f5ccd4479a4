// The process-state registry: registered statics go back to their start when the
// outermost scope opens and closes; instances keep pointer syntax and fail with a
// message; static slots lose every answer safely.
#include "engine/core/ProcessState.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/StaticSlot.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using engine::Connection;
namespace ProcessState = engine::ProcessState;
using engine::ProcessStateScope;
using engine::StaticInstance;
using engine::StaticSlot;

namespace {

// Stands in for a class with process-wide statics, one of each kind the registry tracks. The tests
// move these away from their start values, then open or close a scope or call ResetAll and look at
// what is left. Since all the tests share them, each opens a ProcessStateScope so that nothing an
// earlier test left behind shows through.
struct Hub {
    static inline StaticInstance<Hub> Instance{"the \"Hub\" node of the test scene"};
    using asked = engine::Signal<int(int)>;
    // The declaration order counts: the test that lists the registry's entries expects instance,
    // slot, slot, state.
    static inline StaticSlot<asked> Ask;
    static inline StaticSlot<void()> Ping;
    static inline int Counter = 0;
    // Counter is a plain int that cannot register itself, so the hook supplies both halves: how to
    // put it back and how to tell that it is back.
    static inline engine::ResetHook CounterReset{[] { Counter = 0; }, [] { return Counter == 0; }};
    int value = 3;
};

// Everything of Hub away from its start value.
void Dirty(Hub& hub, std::vector<Connection>& keep) {
    Hub::Instance = &hub;
    // The caller's vector has to hold the connections, because a Connection releases its answer
    // when it is destroyed.
    keep.push_back(Hub::Ask.Connect([](int x) { return x * 2; }));
    keep.push_back(Hub::Ping.Connect([] {}));
    Hub::Counter = 5;
}

// Reads the statics directly instead of asking the registry, so it would notice an entry that
// wrongly reports itself as reset.
bool HubAtStart() {
    return !Hub::Instance && !Hub::Ask.HasAnswer() && !Hub::Ping.HasAnswer() && Hub::Counter == 0;
}

// Walks every registered entry, not only Hub's. It returns descriptions rather than a flag, so a
// failed comparison with the empty list prints which static was left over and where it is
// declared.
std::vector<std::string> NotAtReset() {
    std::vector<std::string> found;
    ProcessState::ForEach([&](const engine::ProcessStatic& entry) {
        if (!entry.IsAtReset()) found.push_back(std::string(entry.Kind()) + " at " + entry.Where());
    });
    return found;
}

} // namespace

TEST(ProcessState, OutermostScopeResetsWhenItOpensAndWhenItCloses) {
    Hub hub;
    std::vector<Connection> keep;
    Dirty(hub, keep); // left over from code that ran outside any scope
    {
        ProcessStateScope outer;
        EXPECT_TRUE(HubAtStart()) << "a scope starts clean";
        Dirty(hub, keep);
        {
            ProcessStateScope inner;
            EXPECT_EQ(Hub::Instance, &hub) << "a nested scope leaves the outer one's state";
        }
        EXPECT_EQ(Hub::Instance, &hub);
        // The answer doubles its argument, so 8 shows that it is still connected after the nested
        // scope has closed as well as opened.
        EXPECT_EQ(Hub::Ask(4), 8);
        EXPECT_EQ(Hub::Counter, 5);
        EXPECT_TRUE(ProcessState::ScopeOpen());
    }
    EXPECT_FALSE(ProcessState::ScopeOpen());
    EXPECT_TRUE(HubAtStart());
    EXPECT_EQ(NotAtReset(), std::vector<std::string>{});
    // Four connections are held by now: two lost their answers when the outer scope opened and two
    // when it closed, so both resets are covered.
    for (auto& c : keep)
        EXPECT_FALSE(c.Connected()) << "a connection whose answer the reset removed says so";
    EXPECT_EQ(Hub::Ask(4), 0) << "no answer: the type's empty value";
}

TEST(ProcessState, EntriesNameWhereTheyAreDeclaredAndLeaveWhenDestroyed) {
    std::vector<std::string> kinds;
    {
        StaticSlot<void()> local;
        // Filtered by file name, since other statics linked into the test program may be
        // registered too.
        ProcessState::ForEach([&](const engine::ProcessStatic& entry) {
            if (entry.Where().find("process_state_test.cpp") != std::string::npos)
                kinds.push_back(entry.Kind());
        });
        ProcessStateScope scope; // must not touch anything gone
        // Locals go in reverse order: this connection is released first, then the scope closes and
        // resets, and only then does the slot leave the registry.
        Connection c = local.Connect([] {});
        EXPECT_TRUE(local.HasAnswer());
    }
    // Hub's four, then the local slot.
    EXPECT_EQ(kinds, (std::vector<std::string>{"instance", "slot", "slot", "state", "slot"}));
    size_t fromThisFile = 0;
    ProcessState::ForEach([&](const engine::ProcessStatic& entry) {
        if (entry.Where().find("process_state_test.cpp") != std::string::npos) ++fromThisFile;
    });
    EXPECT_EQ(fromThisFile, 4u);
}

TEST(StaticInstance, KeepsThePointerSyntax) {
    ProcessStateScope scope;
    Hub hub;
    EXPECT_FALSE(Hub::Instance);
    EXPECT_TRUE(Hub::Instance == nullptr);
    Hub::Instance = &hub;
    // Converts implicitly to a plain pointer, without Get().
    Hub* h = Hub::Instance;
    EXPECT_EQ(h, &hub);
    EXPECT_TRUE(Hub::Instance == &hub);
    EXPECT_FALSE(Hub::Instance != &hub);
    EXPECT_EQ(Hub::Instance->value, 3);
    EXPECT_EQ((*Hub::Instance).value, 3);
    EXPECT_EQ(Hub::Instance.Get(), &hub);
    Hub::Instance = nullptr;
    EXPECT_EQ(Hub::Instance.Get(), nullptr);
}

TEST(StaticInstanceDeathTest, MissingInstanceNamesTheTypeAndWhatCreatesIt) {
    // The threadsafe style runs the test again in a fresh child process up to the death statement,
    // instead of only forking in the middle of it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ProcessStateScope scope;
    // The text is matched as a regular expression; the .* skips whatever stands between the
    // description and the declaring file's name.
    EXPECT_DEATH((void)Hub::Instance->value,
                 "Hub::Instance is used but there is none: it is created by the \"Hub\" node of the test "
                 "scene.*process_state_test.cpp");
    EXPECT_DEATH((void)(*Hub::Instance).value, "created by the \"Hub\" node");
}

TEST(StaticSlot, ResetDuringACallSkipsTheAnswersNotYetReached) {
    ProcessStateScope scope;
    std::vector<std::string> calls;
    // Resets the registry from inside the call, while the slot still has the second answer to
    // reach.
    Connection first = Hub::Ping.Connect([&] {
        calls.push_back("first");
        ProcessState::ResetAll();
    });
    Connection second = Hub::Ping.Connect([&] { calls.push_back("second"); });
    Hub::Ping();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_FALSE(Hub::Ping.HasAnswer());
    // Releasing an answer the reset already removed leaves a newer one alone.
    Connection third = Hub::Ping.Connect([&] { calls.push_back("third"); });
    first.Release();
    second.Release();
    Hub::Ping();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
}

TEST(StaticSlot, ResetSurvivesAnAnswerThatOwnsAConnectionToTheSameSlot) {
    ProcessStateScope scope;
    // The answer's callback holds the only owner of another answer's connection: dropping
    // the callback releases that connection while the slot is clearing its answers.
    auto inner = std::make_shared<Connection>(Hub::Ping.Connect([] {}));
    Connection outer = Hub::Ping.Connect([inner] {});
    // Leaves the copy captured by the outer callback as the sole owner. With this pointer still
    // held, dropping the callback would not release the connection during the reset.
    inner.reset();
    // Confirms the inner answer survived having its connection moved to the heap; with one answer
    // the reset would not meet the nested release.
    ASSERT_EQ(Hub::Ping.AnswerCount(), 2u);
    ProcessState::ResetAll();
    EXPECT_EQ(Hub::Ping.AnswerCount(), 0u);
    EXPECT_FALSE(outer.Connected());
}
