/*
 * Moves a playhead through the current state and turns each step into a pose and a run of
 * callbacks. Play chooses the state, resolves the nodes its curves drive and applies the first
 * pose; after that Update drives Advance, which stores the new time and applies the pose before it
 * fires events. Callbacks may change the animator while it is working, so Play, Stop and replacing
 * the current state all bump m_playGeneration, and the event code compares it after each callback
 * to see whether its pass is still the current one.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Bounds the work of one frame for a tiny looping state after a long frame.
constexpr int MaxPassesPerFrame = 100;

} // namespace

void Animator::AddState(AnimatorState state) {
    // Evaluate's binary search and EndTime both rely on ascending keys. The sort is stable, so
    // keys sharing a time keep the order they were given in, and so do events below.
    for (auto& curve : state.curves)
        std::stable_sort(curve.keys.begin(), curve.keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == state.name) {
            m_states[i] = std::move(state);
            if (!m_stateName.empty() && i == m_stateIndex) {
                // The playing state changed under the playhead: a pass in progress ends here.
                ++m_playGeneration;
                // m_targets is matched to curves by index, so the new curves need their own
                // lookup. The playhead stays where it was.
                ResolveTargets();
            }
            return;
        }
    m_states.push_back(std::move(state));
}

const AnimatorState* Animator::FindState(const std::string& name) const {
    for (const auto& s : m_states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorState* Animator::Current() const {
    // Index 0 is also the value before any Play, so the empty name is what marks that no state was
    // chosen.
    return m_stateName.empty() || m_stateIndex >= m_states.size() ? nullptr : &m_states[m_stateIndex];
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    size_t index = m_states.size();
    for (size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == stateName) index = i;
    if (index == m_states.size()) {
        if (GetNode() && GetNode()->IsLive())
            GetEngine().GetLog().Error("Animator on " + GetNode()->Path() + " has no state \"" + stateName +
                                       "\"; add it with AddState before playing it");
        return;
    }
    m_stateIndex = index;
    m_stateName = stateName;
    m_time = std::clamp(normalizedTime, 0.f, 1.f) * m_states[index].Length();
    m_passes = 0;
    m_playing = true;
    ++m_playGeneration;
    // Without this flag, the OnEnable that follows would start defaultState over the state
    // requested here.
    if (!IsActiveAndEnabled()) m_playRequestedWhileDisabled = true;
    ResolveTargets();
    ApplyPose(m_time);
}

void Animator::Stop() {
    m_playing = false;
    ++m_playGeneration;
}

float Animator::NormalizedTime() const {
    const AnimatorState* st = Current();
    if (!st) return 0;
    const float len = st->Length();
    // A state of length 0 counts as complete, which also avoids dividing by zero.
    return float(m_passes) + (len > 0 ? m_time / len : 1.f);
}

void Animator::AddEventListener(const std::string& function, std::function<void()> callback,
                                const Object* owner) {
    Listener l{function, std::move(callback), {}, owner != nullptr};
    if (owner) l.owner = owner->LifeToken();
    m_listeners.push_back(std::move(l));
}

void Animator::RemoveEventListeners(const Object* owner) {
    if (!owner) return;
    const auto token = owner->LifeToken().lock();
    // Testing `owned` keeps listeners that were added without an owner out of the match.
    std::erase_if(m_listeners, [&](const Listener& l) { return l.owned && l.owner.lock() == token; });
}

void Animator::OnEnable() {
    if (m_playRequestedWhileDisabled) {
        m_playRequestedWhileDisabled = false;
        return;
    }
    if (!defaultState.empty() && HasState(defaultState)) Play(defaultState);
}

void Animator::OnDisable() {
    m_playRequestedWhileDisabled = false;
}

void Animator::Update() {
    const Time& t = GetEngine().GetTime();
    Advance(updateUnscaled ? t.unscaledDeltaTime : t.deltaTime);
}

void Animator::Advance(float dt) {
    const AnimatorState* st = Current();
    if (!m_playing || !st) return;
    const float step = dt * std::max(speed, 0.f) * std::max(st->speed, 0.f);
    // Written as a negation so that a NaN step returns here too, along with a frame of no time or
    // a speed of 0.
    if (!(step > 0)) return;
    const float len = st->Length();
    const float from = m_time;
    const float to = m_time + step;

    // A looping state of length 0 also takes this branch, since the wrap count below divides by
    // the length.
    if (!st->loop || len <= 0) {
        if (to < len) {
            m_time = to;
            ApplyPose(to);
            FireEvents(from, to, false);
            return;
        }
        m_time = len;
        // Cleared before any callback runs, so a listener that calls Play leaves the animator
        // playing; FireEvents then returns false and onStateEnd is not run for the old state.
        m_playing = false;
        ApplyPose(len);
        if (!FireEvents(from, len, true)) return;
        if (onStateEnd) {
            const auto callback = onStateEnd; // it may replace itself
            callback(m_stateName);
        }
        return;
    }

    // Looping: count the wraps this frame and play each pass's events once.
    int wraps = int(std::floor(to / len));
    // With a length of 2, a playhead at 1.5 and a step of 3, `to` is 4.5: two wraps, and `now` is
    // 0.5. The events fired are those from 1.5 to the end, one whole pass, then those before 0.5.
    float now = to - float(wraps) * len;
    // Capped only after `now` is computed, so the playhead still lands where the full step puts
    // it; the passes beyond the cap are neither fired nor counted.
    if (wraps > MaxPassesPerFrame) wraps = MaxPassesPerFrame;
    // Float rounding in the subtraction can land slightly outside the pass.
    now = std::clamp(now, 0.f, len);
    m_time = now;
    m_passes += wraps;
    ApplyPose(now);
    if (wraps == 0) {
        FireEvents(from, to, false);
        return;
    }
    // The end is included because the next pass restarts at 0, and an event exactly at the length
    // would otherwise be missed.
    if (!FireEvents(from, len, true)) return;
    for (int i = 1; i < wraps; ++i)
        if (!FireEvents(0, len, true)) return;
    FireEvents(0, now, false);
}

bool Animator::FireEvents(float from, float to, bool end) {
    const AnimatorState* st = Current();
    if (!st) return false;
    // Copy the names first: a listener may add states (moving the state list).
    std::vector<std::string> due;
    // An event exactly at `to` waits for the next call, which starts from that time, so it fires
    // once and not twice.
    for (const auto& e : st->events)
        if (e.time >= from && (end || e.time < to)) due.push_back(e.function);
    const unsigned generation = m_playGeneration;
    for (const auto& function : due) {
        Fire(function);
        // The generation changes even when a listener plays the same state again, which a
        // comparison of names would not show.
        if (generation != m_playGeneration || !IsAlive() || !IsActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::Fire(const std::string& function) {
    std::erase_if(m_listeners, [](const Listener& l) { return l.owned && !engine::IsAlive(l.owner); });
    // Callbacks are copied because one may add or remove listeners and so shift the list during
    // the loop. A listener removed by an earlier callback therefore still runs this time.
    std::vector<std::function<void()>> callbacks;
    for (const auto& l : m_listeners)
        if (l.function == function) callbacks.push_back(l.callback);
    const unsigned generation = m_playGeneration;
    for (const auto& cb : callbacks) {
        cb();
        if (generation != m_playGeneration || !IsAlive() || !IsActiveAndEnabled()) return;
    }
}

void Animator::ResolveTargets() {
    m_targets.clear();
    const AnimatorState* st = Current();
    if (!st || !GetNode()) return;
    // Adds an entry even when the path finds no node, so that entry i belongs to curve i;
    // ApplyPose skips the empty ones.
    for (const auto& curve : st->curves)
        m_targets.emplace_back(curve.path.empty() ? GetNode() : GetNode()->Find(curve.path));
}

void Animator::ApplyPose(float time) {
    const AnimatorState* st = Current();
    if (!st) return;
    for (size_t i = 0; i < st->curves.size() && i < m_targets.size(); ++i) {
        Node* target = m_targets[i].Get();
        if (!target) continue;
        const AnimationCurve& curve = st->curves[i];
        if (curve.keys.empty()) continue;
        const float v = curve.Evaluate(time);
        // Read afresh for each curve, so a PositionY curve keeps the x that a PositionX curve has
        // just set on the same node.
        Vec3 p = target->LocalPosition();
        Vec3 s = target->LocalScale();
        Vec3 r = target->LocalEulerAngles();
        switch (curve.property) {
        case AnimProperty::PositionX:
            p.x = v, target->SetLocalPosition(p);
            break;
        case AnimProperty::PositionY:
            p.y = v, target->SetLocalPosition(p);
            break;
        case AnimProperty::RotationZ:
            r.z = v, target->SetLocalEulerAngles(r);
            break;
        case AnimProperty::ScaleX:
            s.x = v, target->SetLocalScale(s);
            break;
        case AnimProperty::ScaleY:
            s.y = v, target->SetLocalScale(s);
            break;
        case AnimProperty::Scale:
            target->SetLocalScale({v, v, v});
            break;
        case AnimProperty::Alpha:
            SetAlpha(*target, v);
            break;
        }
    }
}

void Animator::SetAlpha(Node& target, float alpha) const {
    if (alphaSetter) {
        alphaSetter(target, alpha);
        return;
    }
    if (auto* sprite = target.GetComponent<SpriteRenderer>()) {
        sprite->color.a = alpha;
    } else if (auto* graphic = target.GetComponent<Graphic>()) {
        graphic->color.a = alpha;
    } else if (auto* group = target.GetComponent<CanvasGroup>()) {
        group->alpha = alpha;
    }
}

} // namespace engine
