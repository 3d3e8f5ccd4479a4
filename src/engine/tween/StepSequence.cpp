#include "engine/tween/StepSequence.h"

#include "engine/tween/TweenManager.h"

#include <utility>

namespace engine {

struct StepSequence::State {
    TweenManager* tweens = nullptr;
    const Object* owner = nullptr;
    std::shared_ptr<Object::Life> ownerLife; // null: no owner
    std::deque<Step> steps;                  // deque: a step may Append while it runs
    std::function<void()> onEnd;
    // Alive while the current run may go on; bound tweens link to it.
    std::shared_ptr<Object::Life> run = std::make_shared<Object::Life>();
    uint64_t runId = 0;
    size_t index = 0;
    bool unscaled = false;
    bool running = false;
    bool inStep = false;           // a step function is on the stack
    bool advanceRequested = false; // its done was called before it returned

    bool OwnerAlive() const { return !ownerLife || ownerLife->alive; }
    void Stop() {
        running = false;
        inStep = false;
        ++runId;
        run->alive = false;
        run = std::make_shared<Object::Life>();
    }
    ~State() { run->alive = false; }
};

StepSequence::StepSequence(TweenManager& tweens, const Object* owner) : m_state(std::make_shared<State>()) {
    m_state->tweens = &tweens;
    if (owner) {
        m_state->owner = owner;
        m_state->ownerLife = owner->LifeToken().lock();
    }
}

StepSequence& StepSequence::Append(Step step) {
    if (m_state && step) m_state->steps.push_back(std::move(step));
    return *this;
}

StepSequence& StepSequence::AppendCallback(std::function<void()> action) {
    return Append([action = std::move(action)](const Done& done) {
        if (action) action();
        done();
    });
}

StepSequence& StepSequence::AppendDelay(float seconds) {
    if (!m_state) return *this;
    // Raw pointer: the step lives in the state, so a handle here would keep it alive.
    State* s = m_state.get();
    return Append([s, seconds](const Done& done) {
        Tween t = s->tweens->Delay(seconds).SetUnscaled(s->unscaled).SetLink(s->run).OnComplete(done);
        if (s->owner) t.SetTarget(*s->owner);
    });
}

StepSequence& StepSequence::SetUnscaled(bool unscaled) {
    if (m_state) m_state->unscaled = unscaled;
    return *this;
}

StepSequence& StepSequence::OnEnd(std::function<void()> callback) {
    if (m_state) m_state->onEnd = std::move(callback);
    return *this;
}

void StepSequence::Play() {
    if (!m_state || m_state->running || !m_state->OwnerAlive()) return;
    State& s = *m_state;
    ++s.runId;
    s.run->alive = false; // tweens still bound to an earlier run end now
    s.run = std::make_shared<Object::Life>();
    s.running = true;
    s.index = 0;
    RunFrom(m_state);
}

void StepSequence::Cancel() {
    if (m_state && m_state->running) m_state->Stop();
}

bool StepSequence::IsRunning() const {
    return m_state && m_state->running && m_state->OwnerAlive();
}

size_t StepSequence::CurrentStep() const {
    return m_state ? m_state->index : 0;
}

void StepSequence::RunFrom(const std::shared_ptr<State>& state) {
    // A local owner: the step or OnEnd may drop the last handle.
    const std::shared_ptr<State> s = state;
    const uint64_t run = s->runId;
    while (true) {
        if (!s->OwnerAlive()) {
            s->Stop();
            return;
        }
        if (s->index >= s->steps.size()) {
            s->running = false;
            if (auto onEnd = s->onEnd) onEnd(); // a copy: it may replace itself
            return;
        }
        const size_t index = s->index;
        s->inStep = true;
        s->advanceRequested = false;
        s->steps[index](MakeDone(s, run, index));
        if (!s->running || s->runId != run) return; // cancelled or restarted inside the step
        s->inStep = false;
        if (!s->advanceRequested) return; // a later done() continues
        s->index = index + 1;
    }
}

StepSequence::Done StepSequence::MakeDone(const std::shared_ptr<State>& s, uint64_t run, size_t index) {
    return [s, run, index] {
        if (!s->running || s->runId != run || s->index != index) return;
        if (s->inStep) {
            s->advanceRequested = true; // the loop in RunFrom moves on when the step returns
            return;
        }
        s->index = index + 1;
        RunFrom(s);
    };
}

Tween StepSequence::Bind(Tween tween) const {
    if (!m_state) return tween;
    auto* d = m_state->tweens->Find(tween);
    if (!d) return tween;
    if (!m_state->OwnerAlive()) {
        tween.Kill();
        return tween;
    }
    tween.SetLink(m_state->run);
    if (!d->target && m_state->owner) tween.SetTarget(*m_state->owner);
    return tween;
}

Tween StepSequence::Value(float from, float to, float duration, std::function<void(float)> onUpdate) const {
    if (!m_state) return {};
    return Bind(m_state->tweens->Value(from, to, duration, std::move(onUpdate)));
}

} // namespace engine
