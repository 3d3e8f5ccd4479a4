#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// A timed routine: a C++20 coroutine that a component starts by name
// (Component::StartRoutine). It runs at once up to its first co_await, then the engine
// resumes it once its wait is over:
//
//   co_await Wait{1.5f};            // 1.5 scaled seconds (stops under a time scale of 0)
//   co_await WaitRealtime{1.5f};    // 1.5 unscaled seconds
//   co_await NextFrame{};           // after the next frame's updates
//   co_await EndOfFrame{};          // at the end of this frame, after drawing
//   co_await WaitUntil{[&]{ ... }}; // checked once a frame, after the updates
//   co_await OtherRoutine();        // runs a nested routine to its end
//
// Ownership: a routine is owned by its component and never outlives it. It is stopped
// (its frame destroyed, its locals released) when its node is hidden or destroyed, when
// its scene unloads, or by StopRoutine. Write routines as member functions taking their
// arguments by value; a lambda coroutine must not capture anything it outlives.
class Routine {
public:
    enum class WaitKind { None, Scaled, Unscaled, NextFrame, EndOfFrame, Condition, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;   // engine time the wait ends at (Scaled / Unscaled)
        long frame = 0;     // frame number the NextFrame wait was asked in
        std::function<bool()> condition;
        std::coroutine_handle<promise_type> child{};   // nested routine being awaited
        std::coroutine_handle<promise_type> parent{};  // who awaits this one
        bool done = false;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return bool(m_handle); }
    Handle Release() { return std::exchange(m_handle, {}); }

    // Awaiting a routine runs it as a child: the parent resumes once the child ends.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle{};
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.m_handle; }
    // Starts the child at once; the scheduler resumes the parent when it ends.
    Handle await_suspend(Handle parent) noexcept {
        parent.promise().wait = WaitKind::Child;
        parent.promise().child = child.m_handle;
        child.m_handle.promise().parent = parent;
        return child.m_handle;
    }
    void await_resume() noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

namespace detail {
// Set by the scheduler while routines run: the current scaled and unscaled time and frame.
struct RoutineClock {
    double scaled = 0;
    double unscaled = 0;
    long frame = 0;
};
RoutineClock& CurrentRoutineClock();
} // namespace detail

struct Wait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::WaitKind::Scaled;
        h.promise().until = detail::CurrentRoutineClock().scaled + seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::WaitKind::Unscaled;
        h.promise().until = detail::CurrentRoutineClock().unscaled + seconds;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::WaitKind::NextFrame;
        h.promise().frame = detail::CurrentRoutineClock().frame;
    }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = Routine::WaitKind::EndOfFrame; }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = Routine::WaitKind::Condition;
        h.promise().condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

} // namespace engine
