#pragma once
#include <source_location>

#include "engine/core/ProcessState.h"
#include "engine/core/Signal.h"

namespace engine {

namespace detail {
template <class T>
struct SlotSignal {
    using type = Signal<T>;  // a call signature: void(int)
};
template <class Sig>
struct SlotSignal<Signal<Sig>> {
    using type = Signal<Sig>;  // a slot type already: using getcategorybutton = Signal<...>
};
} // namespace detail

// A static signal slot owned by the process state: it is a Signal in every way, and a
// session's end (ProcessStateScope) removes all its answers, so an answer left behind by
// a component of an earlier session never runs in the next one.
//
// Converting a static slot is a one-line change of its declaration (Signal.h brings this
// header along); calls, Connect and the connections that components keep stay as they are:
//
//   static inline getcategorybutton GetCategoryButton;                      // before
//   static inline engine::StaticSlot<getcategorybutton> GetCategoryButton;  // after
//
//   inline engine::Signal<void()> PlayButtonSound;                          // before
//   inline engine::StaticSlot<void()> PlayButtonSound;                      // after
//
// Only statics: a slot that is a member of an object (a popup's onOpen) lives and dies
// with its object and stays a plain Signal.
template <class Sig>
class StaticSlot : public detail::SlotSignal<Sig>::type, private ProcessStatic {
public:
    using SignalType = typename detail::SlotSignal<Sig>::type;

    // Not explicit: g++ 12 finds no default constructor in an explicit one like this.
    StaticSlot(std::source_location where = std::source_location::current())
        : ProcessStatic("slot", where) {}

    using SignalType::operator();

private:
    void ResetProcessState() override { this->DisconnectAll(); }
    bool IsAtReset() const override { return !this->HasAnswer(); }
};

} // namespace engine
