#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct SlotLink {
    virtual ~SlotLink() = default;
    virtual void Disconnect(size_t id) = 0;
    virtual bool Holds(size_t id) const = 0;
};
} // namespace detail

// An owned answer to a signal: it removes the answer when released or destroyed.
// Move-only. A component keeps one per slot it answers and releases it on disable.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SlotLink> link, size_t id) : m_link(std::move(link)), m_id(id) {}
    Connection(Connection&& o) noexcept : m_link(std::move(o.m_link)), m_id(std::exchange(o.m_id, 0)) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Release();
            m_link = std::move(o.m_link);
            m_id = std::exchange(o.m_id, 0);
        }
        return *this;
    }
    ~Connection() { Release(); }

    void Release() {
        if (auto link = m_link.lock()) link->Disconnect(m_id);
        m_link.reset();
        m_id = 0;
    }
    // True while the answer is in its signal (not released, not removed by DisconnectAll).
    bool Connected() const {
        auto link = m_link.lock();
        return link && m_id != 0 && link->Holds(m_id);
    }

private:
    std::weak_ptr<detail::SlotLink> m_link;
    size_t m_id = 0;
};

// A multicast slot. Answers run in the order they were added; a slot that returns a
// value yields the value of the last answer, and the type's empty value when it has
// none. While a call is running, answers may be added or removed freely: the answers
// present when the call began each run once, unless removed before their turn; answers
// added during the call first run in the next call. Main thread only.
template <class Sig>
class Signal;

template <class R, class... Args>
class Signal<R(Args...)> {
public:
    using Callback = std::function<R(Args...)>;

    Signal() : m_state(std::make_shared<State>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Adds an answer; the answer lives as long as the returned connection.
    [[nodiscard]] Connection Connect(Callback cb) {
        const size_t id = ++m_state->nextId;
        m_state->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(cb), true}));
        return Connection(m_state, id);
    }

    R operator()(Args... args) const {
        // Hold the entries alive for the call; an entry removed meanwhile is skipped.
        const auto snapshot = m_state->entries;
        Emitting guard{*m_state};
        if constexpr (std::is_void_v<R>) {
            for (auto& e : snapshot)
                if (e->live) e->cb(args...);
        } else {
            R result{};
            for (auto& e : snapshot)
                if (e->live) result = e->cb(args...);
            return result;
        }
    }

    // Removes every answer; the connections that held them turn inert. A call running
    // meanwhile skips the answers it has not reached yet.
    void DisconnectAll() {
        // Moved out first: an answer's callback may own a connection to this signal.
        const auto removed = std::move(m_state->entries);
        m_state->entries.clear();
        m_state->dead = 0;
        for (auto& e : removed) e->live = false;
    }

    size_t AnswerCount() const { return m_state->entries.size() - m_state->dead; }
    bool HasAnswer() const { return AnswerCount() != 0; }

private:
    struct Entry {
        size_t id;
        Callback cb;
        bool live;
    };
    struct State : detail::SlotLink {
        // In the order they were added, so by rising id; released ones stay (not live)
        // until they make up half, so releasing every answer costs linear time.
        std::vector<std::shared_ptr<Entry>> entries;
        size_t nextId = 0;
        size_t dead = 0;
        int emitting = 0;
        void Disconnect(size_t id) override {
            auto it = Find(id);
            if (it == entries.end() || (*it)->id != id || !(*it)->live) return;
            (*it)->live = false;
            // What the answer captured goes now, unless a call may be running it.
            if (emitting == 0) (*it)->cb = nullptr;
            ++dead;
            Compact();
        }
        bool Holds(size_t id) const override {
            auto it = Find(id);
            return it != entries.end() && (*it)->id == id && (*it)->live;
        }
        auto Find(size_t id) const {
            return std::lower_bound(entries.begin(), entries.end(), id,
                                    [](const std::shared_ptr<Entry>& e, size_t v) { return e->id < v; });
        }
        void Compact() {
            if (emitting > 0 || dead * 2 <= entries.size()) return;
            std::erase_if(entries, [](const std::shared_ptr<Entry>& e) { return !e->live; });
            dead = 0;
        }
    };
    struct Emitting {
        State& state;
        explicit Emitting(State& s) : state(s) { ++state.emitting; }
        ~Emitting() {
            if (--state.emitting > 0 || state.dead == 0) return;
            for (auto& e : state.entries)
                if (!e->live) e->cb = nullptr;
            state.Compact();
        }
    };
    std::shared_ptr<State> m_state;
};

} // namespace engine

// Static slots are Signals owned by the session scope; every header with slots has them.
#include "engine/core/StaticSlot.h"
