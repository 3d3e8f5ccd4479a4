/*
 * Keeps tweens in reusable slots and advances them once per Update. Create fills a slot and
 * returns a handle; Update passes each running tween to Step, which counts the delay, reads the
 * start value, advances the loops and hands over to Apply for an intermediate value or Finish for
 * the last one. End only marks a slot, and Compact recycles it at the edges of Update, so a
 * callback can end its own tween while that tween's functions are still on the stack. After
 * calling user code, check state and generation again before going on.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

Vec3 Interpolate(Vec3 from, Vec3 to, float e) {
    // Exact at both ends; back and elastic curves overshoot in between.
    if (e == 0.f) return from;
    if (e == 1.f) return to;
    // No clamping: from 2 to 10 with e = 1.1 gives 10.8.
    return from + (to - from) * e;
}

} // namespace

TweenManager::TweenManager(Engine& engine) : m_engine(engine) {}

TweenManager::~TweenManager() = default;

Tween TweenManager::Create(const Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                           Vec3 to, float duration) {
    uint32_t index;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        index = static_cast<uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    TweenData& d = m_slots[index];
    // The generation outlives the reset, so handles to the slot's earlier tweens keep failing in
    // Find.
    const uint32_t generation = d.generation;
    d = TweenData{};
    d.generation = generation;
    d.state = SlotState::Active;
    d.get = std::move(get);
    d.set = std::move(set);
    d.to = to;
    // A negative duration counts as 0, which ends a single-loop tween on the first step after its
    // delay.
    d.duration = std::max(0.f, duration);
    d.sequence = ++m_sequence;
    if (target) {
        d.target = target;
        d.targetLife = target->LifeToken().lock();
        // BindTarget files the slot under d.target, so the target must be set first.
        BindTarget(index);
    }
    m_active.push_back(index);
    ++m_activeCount;
    return Tween(this, index, generation);
}

Tween TweenManager::LocalMove(Node& node, Vec3 to, float duration) {
    // The lambdas hold a plain pointer. Binding the tween to the node is what stops Update from
    // calling them after the node is destroyed.
    Node* n = &node;
    return Create(
        n, [n] { return n->LocalPosition(); }, [n](Vec3 v) { n->SetLocalPosition(v); }, to, duration);
}

Tween TweenManager::Move(Node& node, Vec3 to, float duration) {
    Node* n = &node;
    return Create(
        n, [n] { return n->WorldPosition(); }, [n](Vec3 v) { n->SetWorldPosition(v); }, to, duration);
}

Tween TweenManager::Scale(Node& node, Vec3 to, float duration) {
    Node* n = &node;
    return Create(
        n, [n] { return n->LocalScale(); }, [n](Vec3 v) { n->SetLocalScale(v); }, to, duration);
}

Tween TweenManager::LocalRotate(Node& node, Vec3 eulerTo, float duration) {
    Node* n = &node;
    return Create(
        n, [n] { return n->LocalEulerAngles(); }, [n](Vec3 v) { n->SetLocalEulerAngles(v); }, eulerTo,
        duration);
}

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration) {
    std::function<Vec3()> get;
    // An empty getter must stay an empty `get`: wrapped in a lambda it would look callable and
    // throw when called. Without a getter the start value stays 0.
    if (getter) get = [g = std::move(getter)] { return Vec3{g(), 0, 0}; };
    std::function<void(Vec3)> set;
    if (setter) set = [s = std::move(setter)](Vec3 v) { s(v.x); };
    return Create(nullptr, std::move(get), std::move(set), Vec3{end, 0, 0}, duration);
}

Tween TweenManager::Value(float from, float to, float duration, std::function<void(float)> onUpdate) {
    std::function<void(Vec3)> set;
    if (onUpdate) set = [s = std::move(onUpdate)](Vec3 v) { s(v.x); };
    Tween t = Create(nullptr, nullptr, std::move(set), Vec3{to, 0, 0}, duration);
    // With no getter, Step leaves `from` alone, so the value written here is the start. It has to
    // follow Create, which resets the slot.
    m_slots[t.m_index].from = Vec3{from, 0, 0};
    return t;
}

Tween TweenManager::Delay(float seconds) {
    // The wait is the duration, not the delay, so Delay(2).SetDelay(1) completes after 3 seconds.
    return Create(nullptr, nullptr, nullptr, Vec3{}, seconds);
}

TweenManager::TweenData* TweenManager::Find(const Tween& handle) {
    // The index is checked before the slot is touched; the generation then tells this tween from a
    // later one in the same slot.
    if (handle.m_manager != this || handle.m_index >= m_slots.size()) return nullptr;
    TweenData& d = m_slots[handle.m_index];
    return d.state == SlotState::Active && d.generation == handle.m_generation ? &d : nullptr;
}

const TweenManager::TweenData* TweenManager::Find(const Tween& handle) const {
    return const_cast<TweenManager*>(this)->Find(handle);
}

bool TweenManager::TargetAlive(const TweenData& d) {
    // A missing target or link counts as alive; if both are set, both must live.
    return (!d.targetLife || d.targetLife->alive) && (!d.linkLife || d.linkLife->alive);
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    Compact();
    // Tweens added by callbacks land past `count` and wait for the next frame.
    const size_t count = m_active.size();
    // Walks by index because a callback may append to m_active and reallocate it. References into
    // the m_slots deque survive such additions.
    for (size_t i = 0; i < count; ++i) {
        TweenData& d = m_slots[m_active[i]];
        if (d.state != SlotState::Active || d.paused) continue;
        if (!TargetAlive(d)) {
            End(d);
            continue;
        }
        Step(d, d.unscaled ? unscaledDeltaTime : deltaTime);
    }
    Compact();
}

void TweenManager::Step(TweenData& d, double dt) {
    if (!d.started) {
        d.delayLeft -= dt;
        if (d.delayLeft > 0) return;
        // The part of the step beyond the delay goes to the tween: 0.5 s left and a step of 0.7 s
        // start it 0.2 s in. With no delay the whole step counts.
        dt = -d.delayLeft;
        d.delayLeft = 0;
        d.started = true;
        if (d.get) {
            const uint32_t generation = d.generation;
            d.from = d.get();
            // The getter is user code and may have ended this tween.
            if (d.state != SlotState::Active || d.generation != generation) return;
        }
    }
    d.elapsed += dt;
    if (d.duration <= 0.f || d.elapsed >= d.duration) {
        // Whole loops passed in this step (a long frame may span several).
        const double passed = d.duration <= 0.f ? 1.0 : std::floor(d.elapsed / d.duration);
        if (d.loops >= 0 && static_cast<double>(d.loop) + passed >= d.loops) {
            Finish(d);
            return;
        }
        // Endless tweens only need the parity (and must not overflow on a huge frame).
        d.loop += static_cast<int64_t>(d.loops < 0 ? std::fmod(passed, 2.0) : passed);
        // The max keeps rounding in the subtraction from leaving a slightly negative time.
        d.elapsed = d.duration <= 0.f ? 0.0 : std::max(0.0, d.elapsed - passed * d.duration);
    }
    Apply(d);
}

void TweenManager::Apply(TweenData& d) {
    const uint32_t generation = d.generation;
    if (d.set) {
        float t = d.duration <= 0.f ? 1.f : static_cast<float>(d.elapsed / d.duration);
        // Loop 1 mirrors time, so a quarter of the way in, t is 0.75.
        if (d.loopType == LoopType::Yoyo && (d.loop & 1)) t = 1.f - t;
        d.set(Interpolate(d.from, d.to, EvaluateEase(d.ease, t)));
    }
    // The setter may have ended the tween, in which case onUpdate must not follow.
    if (d.onUpdate && d.state == SlotState::Active && d.generation == generation) d.onUpdate();
}

void TweenManager::CompleteNow(TweenData& d) {
    if (!d.started) {
        d.started = true;
        d.delayLeft = 0;
        // The start value is needed even when jumping to the end, since a yoyo may finish on it.
        if (d.get) {
            const uint32_t generation = d.generation;
            d.from = d.get();
            if (d.state != SlotState::Active || d.generation != generation) return;
        }
    }
    Finish(d);
}

void TweenManager::Finish(TweenData& d) {
    const uint32_t generation = d.generation;
    const auto stillMine = [&] { return d.state == SlotState::Active && d.generation == generation; };
    // A yoyo's odd loops run backwards: with an even count it ends on its start (an
    // infinite one completed early ends where its current loop would).
    const bool backwards =
        d.loopType == LoopType::Yoyo && (d.loops > 0 ? d.loops % 2 == 0 : (d.loop & 1) != 0);
    if (d.set) d.set(backwards ? d.from : d.to);
    if (!stillMine()) return;
    if (d.onUpdate) d.onUpdate();
    if (!stillMine()) return;
    // The tween is ended before its callback runs, so inside the callback its handle is already
    // inert and a kill by target passes over it.
    auto callback = std::move(d.onComplete);
    End(d);
    // d can still be read after End, as Compact clears it later. The setter or onUpdate may have
    // destroyed the target, hence the new check.
    if (callback && TargetAlive(d)) callback();
}

void TweenManager::End(TweenData& d) {
    // Makes a second End harmless; otherwise m_activeCount would drop twice.
    if (d.state != SlotState::Active) return;
    d.state = SlotState::Ended;
    ++d.generation;
    --m_activeCount;
}

void TweenManager::Compact() {
    // Equal counts mean that no listed slot has ended.
    if (m_activeCount == m_active.size()) return;
    size_t out = 0;
    for (uint32_t index : m_active) {
        TweenData& d = m_slots[index];
        if (d.state == SlotState::Active) {
            // `out` never passes the read position, so the list is packed in place and creation
            // order is kept.
            m_active[out++] = index;
        } else {
            // Release what the callbacks captured; keep the generation for stale handles.
            UnbindTarget(index);
            const uint32_t generation = d.generation;
            d = TweenData{};
            d.generation = generation;
            m_free.push_back(index);
        }
    }
    m_active.resize(out);
}

void TweenManager::KillAll() {
    // End leaves m_active as it is, so the loop stays valid; the slots are freed by the next
    // Compact.
    for (uint32_t index : m_active)
        End(m_slots[index]);
}

void TweenManager::BindTarget(uint32_t index) {
    TweenData& d = m_slots[index];
    auto& list = m_byTarget[d.target];
    d.targetPos = uint32_t(list.size());
    list.push_back(index);
}

void TweenManager::UnbindTarget(uint32_t index) {
    TweenData& d = m_slots[index];
    if (!d.target) return;
    auto it = m_byTarget.find(d.target);
    if (it == m_byTarget.end()) return;
    auto& list = it->second;
    // Removes in constant time by moving the last entry into the gap: taking slot 4 out of [4, 7,
    // 9] leaves [9, 7], and slot 9 gets position 0. If the slot is itself the last, the two
    // assignments change nothing.
    const uint32_t last = list.back();
    list[d.targetPos] = last;
    m_slots[last].targetPos = d.targetPos;
    list.pop_back();
    // Dropping empty lists keeps the map from collecting keys of objects long gone.
    if (list.empty()) m_byTarget.erase(it);
    d.target = nullptr;
}

void TweenManager::Retarget(uint32_t index, const Object& target) {
    UnbindTarget(index);
    m_slots[index].target = &target;
    BindTarget(index);
}

std::vector<uint32_t> TweenManager::ActiveFor(const Object& target) const {
    std::vector<uint32_t> found;
    auto it = m_byTarget.find(&target);
    if (it == m_byTarget.end()) return found;
    for (uint32_t index : it->second)
        if (m_slots[index].state == SlotState::Active) found.push_back(index);
    // Removal by swapping disturbs the list order, so creation order is restored from `sequence`.
    std::sort(found.begin(), found.end(),
              [this](uint32_t a, uint32_t b) { return m_slots[a].sequence < m_slots[b].sequence; });
    return found;
}

int TweenManager::Kill(const Object& target, bool complete) {
    int ended = 0;
    // A copy: completion callbacks may add tweens (those are left running) or kill others.
    for (uint32_t index : ActiveFor(target)) {
        TweenData& d = m_slots[index];
        // An earlier completion callback may have ended this tween or bound it to another object.
        if (d.state != SlotState::Active || d.target != &target) continue;
        if (complete && TargetAlive(d))
            CompleteNow(d);
        else
            End(d);
        ++ended;
    }
    return ended;
}

int TweenManager::Pause(const Object& target) {
    const auto found = ActiveFor(target);
    for (uint32_t index : found) m_slots[index].paused = true;
    return int(found.size());
}

int TweenManager::Play(const Object& target) {
    const auto found = ActiveFor(target);
    for (uint32_t index : found) m_slots[index].paused = false;
    return int(found.size());
}

bool TweenManager::IsTweening(const Object& target) const {
    if (!target.IsAlive()) return false;
    for (uint32_t index : ActiveFor(target))
        if (TargetAlive(m_slots[index])) return true;
    return false;
}

size_t TweenManager::ActiveCount() const {
    // m_active.size() would also count ended tweens awaiting Compact.
    return m_activeCount;
}

} // namespace engine
