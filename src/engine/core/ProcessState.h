#pragma once
#include <functional>
#include <source_location>
#include <string>

namespace engine {

// Process-wide state with one owner. The game keeps some state in statics on purpose
// (published `Instance` pointers, static signal slots, the match state, bindings of
// services), and each such static registers itself here by its declaration. A
// ProcessStateScope puts every registered static back to its start value when the
// outermost scope opens and again when it closes, so one session can never leak into
// the next and no test or tool has to remember which statics to clear.
//
// The kinds that register themselves (see their headers for the one-line declaration):
//   StaticInstance<T>  a published component pointer       -> null
//   StaticSlot<Sig>    a static signal slot                 -> no answers
//   ResetHook          any other state, with its own reset  -> whatever the hook does
//
// Registration happens during static initialisation and is safe in any order; an entry
// that is destroyed (a local one in a test) removes itself. A test of the app
// (owned_statics_test) names every plain `Instance` or static Signal left in src/game.
// Main thread only.
class ProcessStatic {
public:
    ProcessStatic(const ProcessStatic&) = delete;
    ProcessStatic& operator=(const ProcessStatic&) = delete;

    // Back to the start value.
    virtual void ResetProcessState() = 0;
    // True while the value is the start value.
    virtual bool IsAtReset() const = 0;
    // What the entry is ("instance", "slot", "state"), and where it was declared.
    const char* Kind() const { return m_kind; }
    std::string Where() const;

protected:
    ProcessStatic(const char* kind, std::source_location where);
    ~ProcessStatic();

private:
    const char* m_kind;
    std::source_location m_where;
};

namespace ProcessState {
// Resets every registered static, in registration order.
void ResetAll();
// Visits every registered static (the tests check that each is back at its start).
void ForEach(const std::function<void(const ProcessStatic&)>& visit);
// True while a ProcessStateScope is open.
bool ScopeOpen();
} // namespace ProcessState

// One run's ownership of the process-wide state. The outermost scope resets everything
// when it opens and when it closes; nested scopes (a tool's helper session inside a
// test's) change nothing. Opened by GameSession; a test fixture with no session opens
// one itself, declared before anything that connects to a static slot.
class ProcessStateScope {
public:
    ProcessStateScope();
    ~ProcessStateScope();
    ProcessStateScope(const ProcessStateScope&) = delete;
    ProcessStateScope& operator=(const ProcessStateScope&) = delete;
};

// Registers state that is neither an instance nor a slot, with the functions that reset
// it and tell whether it is at its start. Keep one beside the state it owns:
//
//   static inline bool KeepLogOn = false;
//   static inline engine::ResetHook KeepLogOnReset{[] { KeepLogOn = false; }, [] { return !KeepLogOn; }};
class ResetHook final : public ProcessStatic {
public:
    ResetHook(std::function<void()> reset, std::function<bool()> isAtReset,
              std::source_location where = std::source_location::current())
        : ProcessStatic("state", where), m_reset(std::move(reset)), m_isAtReset(std::move(isAtReset)) {}

    void ResetProcessState() override { m_reset(); }
    bool IsAtReset() const override { return m_isAtReset(); }

private:
    std::function<void()> m_reset;
    std::function<bool()> m_isAtReset;
};

} // namespace engine
