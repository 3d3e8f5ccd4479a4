#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

namespace engine {

class TweenManager;

// Runs steps one after another: each step starts when the previous one calls its
// `done`. A step is any function that starts something (usually a tween) and calls
// `done` when it is over, at once or in a later frame.
//
//   m_spin = StepSequence(GetEngine().Tweens(), this);
//   m_spin.AppendDelay(0.5f)
//       .Append([this](const StepSequence::Done& done) {
//           m_spin.Value(0.f, 90.f, 1.f, [this](float v) { Turn(v); }).OnComplete(done);
//       })
//       .OnEnd([this] { Settle(); })
//       .Play();
//
// Cancel stops the running step and ends the tweens bound to the run (Bind, Value,
// AppendDelay) without completing them; OnEnd does not run. The sequence is bound to
// its owner: once the owner is destroyed no further step starts, `done` does nothing,
// and the bound tweens end silently.
//
// A StepSequence is a handle: copies share one sequence. Waiting steps keep it alive,
// so a sequence may run without a handle; its steps and OnEnd must not capture a handle
// to their own sequence by value (a cycle that never frees; capture the owner instead).
class StepSequence {
public:
    // Reports the end of a step. Only the first call of the running step counts; calls
    // after Cancel, after the owner is gone or for an earlier run do nothing.
    using Done = std::function<void()>;
    using Step = std::function<void(const Done& done)>;

    // An empty sequence that does nothing until a made one is assigned.
    StepSequence() = default;
    // `owner` (optional) is watched, not kept: once it is destroyed the sequence stops.
    explicit StepSequence(TweenManager& tweens, const Object* owner = nullptr);

    StepSequence& Append(Step step);
    // A step that runs `action` and is done at once.
    StepSequence& AppendCallback(std::function<void()> action);
    // A step that waits `seconds` (scaled time unless SetUnscaled).
    StepSequence& AppendDelay(float seconds);
    // Delays of this sequence run on real time. Default false (scaled).
    StepSequence& SetUnscaled(bool unscaled = true);
    // Runs after the last step is done (not after Cancel). Replaces an earlier one.
    StepSequence& OnEnd(std::function<void()> callback);

    // Starts from the first step. Ignored while running or once the owner is gone;
    // after an end or a Cancel it plays again from the start.
    void Play();
    void Cancel();
    // From Play until the last step is done, Cancel or the owner's end. False inside OnEnd.
    bool IsRunning() const;
    // Index of the running step (0-based); the step count once ended.
    size_t CurrentStep() const;

    // Binds `tween` to the current run: Cancel ends it silently. A tween with no target
    // also takes the owner as its target. Once the owner is gone the tween is killed.
    // Returns the tween for chaining.
    Tween Bind(Tween tween) const;
    // A value tween (TweenManager::Value) bound to the current run.
    Tween Value(float from, float to, float duration, std::function<void(float)> onUpdate) const;

private:
    struct State;
    static void RunFrom(const std::shared_ptr<State>& s);
    static Done MakeDone(const std::shared_ptr<State>& s, uint64_t run, size_t index);

    std::shared_ptr<State> m_state;
};

} // namespace engine
