/*
 * Owns the coroutine frames of started routines and resumes each when its wait is over. Start,
 * Resume and ResumeEndOfFrame refresh the shared clock, then go through Step, which resumes the
 * innermost routine of an entry and climbs to its parents as children finish. Stopping only marks
 * an entry; Sweep later removes it and destroys its frame, once m_running is back to 0. Until then
 * entries are only appended, so an index into m_entries stays good while routines run.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace engine {

namespace detail {
RoutineClock& CurrentRoutineClock() {
    static RoutineClock clock;
    return clock;
}
} // namespace detail

// Only the root of a chain is stored in an entry, so the routine that is really waiting is found
// by following the child links.
static Routine::Handle Leaf(Routine::Handle h) {
    while (h.promise().wait == Routine::WaitKind::Child && h.promise().child) h = h.promise().child;
    return h;
}

// Destroying a root also frees its nested routines, since the awaiter in each parent's frame owns
// the child.
RoutineScheduler::~RoutineScheduler() {
    for (auto& e : m_entries)
        if (e.root) e.root.destroy();
}

// The awaiters read this clock when they suspend, so it has to be current before any routine is
// resumed, or a wait would be counted from an old time.
void RoutineScheduler::SyncClock() {
    auto& c = detail::CurrentRoutineClock();
    c.scaled = m_engine.GetTime().time;
    c.unscaled = m_engine.GetTime().unscaledTime;
    c.frame = m_engine.GetTime().frameCount;
}

void RoutineScheduler::Start(Component* owner, const std::string& name, Routine routine) {
    if (!routine.Valid()) return;
    // An earlier routine with the same owner and name is left running; Stop with that name then
    // marks both.
    m_entries.push_back(Entry{owner, name, routine.Release()});
    ++m_liveByOwner[owner];
    SyncClock();
    // Runs at once up to its first wait; index, since the routine may start others.
    const size_t index = m_entries.size() - 1;
    ++m_running;
    Step(m_entries[index], false);
    --m_running;
    if (m_running == 0 && m_needsSweep) Sweep();
}

// The early return makes repeated stops harmless: the owner's count drops once per entry, and the
// owner leaves the map at 0. The frame is left alone because it may be the one now executing.
void RoutineScheduler::MarkStopped(Entry& e) {
    if (e.stopped) return;
    e.stopped = true;
    m_needsSweep = true;
    if (auto it = m_liveByOwner.find(e.owner); it != m_liveByOwner.end() && --it->second == 0) m_liveByOwner.erase(it);
}

void RoutineScheduler::Stop(Component* owner, const std::string& name) {
    if (!m_liveByOwner.contains(owner)) return;
    for (auto& e : m_entries)
        if (e.owner == owner && e.name == name) MarkStopped(e);
    if (m_running == 0 && m_needsSweep) Sweep();
}

void RoutineScheduler::StopAll(Component* owner) {
    if (!m_liveByOwner.contains(owner)) return;
    for (auto& e : m_entries)
        if (e.owner == owner) MarkStopped(e);
    if (m_running == 0 && m_needsSweep) Sweep();
}

void RoutineScheduler::StopAllOf(const std::vector<Component*>& owners) {
    // Keeping only owners with live routines lets the call end early, and the set allows one pass
    // over the entries however many owners there are.
    std::unordered_set<const Component*> stopping;
    for (Component* c : owners)
        if (m_liveByOwner.contains(c)) stopping.insert(c);
    if (stopping.empty()) return;
    for (auto& e : m_entries)
        if (!e.stopped && stopping.contains(e.owner)) MarkStopped(e);
    if (m_running == 0 && m_needsSweep) Sweep();
}

bool RoutineScheduler::IsRunning(const Component* owner, const std::string& name) const {
    if (!m_liveByOwner.contains(owner)) return false;
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return e.owner == owner && e.name == name && !e.stopped; });
}

size_t RoutineScheduler::Count() const {
    return size_t(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.stopped; }));
}

bool RoutineScheduler::Ready(Routine::Handle leaf, bool endOfFrame) const {
    auto& p = leaf.promise();
    const auto& t = m_engine.GetTime();
    using K = Routine::WaitKind;
    if (endOfFrame) return p.wait == K::EndOfFrame;
    switch (p.wait) {
    case K::None: return true;
    // Wait{1.5f} asked at time 10 sets until to 11.5, so the first pass at or after 11.5 resumes
    // it.
    case K::Scaled: return t.time >= p.until;
    case K::Unscaled: return t.unscaledTime >= p.until;
    // A wait asked in frame 10 is not ready in another pass of frame 10, only from frame 11 on.
    case K::NextFrame: return t.frameCount > p.frame;
    case K::Condition: return !p.condition || p.condition();
    case K::EndOfFrame: return false;
    case K::Child: return false;
    }
    return false;
}

void RoutineScheduler::Step(Entry& entryRef, bool endOfFrame) {
    // Copy what we need: resuming may start routines and grow m_entries.
    Routine::Handle root = entryRef.root;
    const size_t index = size_t(&entryRef - m_entries.data());
    // Looks the entry up by index each time, as entryRef may dangle once a resumed routine has
    // started another.
    auto stopped = [&] { return m_entries[index].stopped; };
    if (stopped() || root.done()) return;
    Routine::Handle leaf = Leaf(root);
    if (!Ready(leaf, endOfFrame)) return;
    // Cleared before resuming, so a routine that runs on to its end leaves no stale wait behind;
    // the next co_await that suspends sets a new one. Dropping the condition also releases what it
    // captured.
    leaf.promise().wait = Routine::WaitKind::None;
    leaf.promise().condition = nullptr;
    leaf.resume();
    // A nested routine that ended hands control back to its parent at once.
    while (!stopped()) {
        leaf = Leaf(root);
        if (!leaf.done() || !leaf.promise().parent) break;
        Routine::Handle parent = leaf.promise().parent;
        parent.promise().wait = Routine::WaitKind::None;
        // The link must go before the resume, which frees the child; otherwise Leaf would follow a
        // destroyed handle.
        parent.promise().child = {};
        parent.resume();  // destroys the finished child when its awaiter goes
    }
    // A finished root is treated like a stopped one, so Sweep frees both.
    if (root.done()) MarkStopped(m_entries[index]);
}

void RoutineScheduler::Resume() {
    SyncClock();
    ++m_running;
    // Routines started during this pass first run their waits in the next one.
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) Step(m_entries[i], false);
    --m_running;
    if (m_running == 0 && m_needsSweep) Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
    SyncClock();
    ++m_running;
    const size_t count = m_entries.size();
    // Each entry is stepped once, so a routine that waits for EndOfFrame in a loop advances one
    // turn per pass.
    for (size_t i = 0; i < count; ++i) Step(m_entries[i], true);
    --m_running;
    if (m_running == 0 && m_needsSweep) Sweep();
}

void RoutineScheduler::Sweep() {
    // Reset first, so that a stop made while frames are being destroyed sets it again and the
    // check at the end sees it.
    m_needsSweep = false;
    // Destroying a frame runs destructors of its locals, which may stop other routines:
    // collect first, then destroy.
    std::vector<Routine::Handle> dead;
    std::erase_if(m_entries, [&](Entry& e) {
        if (!e.stopped) return false;
        dead.push_back(e.root);
        return true;
    });
    // Holding the depth above 0 makes stops from those destructors only mark entries, rather than
    // start a nested Sweep in the middle of this loop.
    ++m_running;
    for (auto h : dead) h.destroy();
    --m_running;
    if (m_needsSweep) Sweep();
}

} // namespace engine
