#pragma once
#include "engine/anim/AnimatorState.h"
#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Plays one named state at a time: its curves set the transforms and alphas of the
// animator's node (or nodes below it) every frame, its events call listeners by name.
//
// Timing: the playhead advances in Update by the frame's scaled time (unscaled with
// `updateUnscaled`) times `speed` and the state's speed. Every update applies the pose at
// the new time, then runs the events the playhead passed, in time order: an event fires
// when the playhead goes from before its time to at or after it, so an event at 0 fires
// on the first update and each event fires exactly once per pass, however large the
// frame. A looping state that wraps several times in one frame fires its events once per
// wrap (at most 100 passes a frame). A state that does not loop stops at its end: it
// holds the last pose, IsPlaying() turns false, events at its very end fire, then
// `onStateEnd` runs. A looping state of length 0 plays once.
//
// An event listener may Play another state, disable the animator or hide or destroy its
// node: the rest of the frame's events of the old pass are then dropped.
class Animator : public Component {
public:
    // Multiplies every state's speed. Default 1; negative counts as 0.
    float speed = 1;
    // Advance with real time, so the animation runs while the time scale is 0.
    bool updateUnscaled = false;
    // Played from its start every time the animator is enabled ("" = none, the default),
    // unless Play was called while the animator was disabled (that request is kept).
    std::string defaultState;
    // Runs when a state that does not loop reaches its end, with the state's name.
    std::function<void(const std::string& stateName)> onStateEnd;
    // Writes an Alpha curve's value to `target`. When unset (the default), the first of
    // these on the target node takes it: a SpriteRenderer's color.a, an interface
    // graphic's (image, text) color.a, a canvas group's alpha; a node with none is skipped.
    std::function<void(Node& target, float alpha)> alphaSetter;

    // Adds a state, replacing one of the same name. Keys of its curves are sorted by time.
    void AddState(AnimatorState state);
    const AnimatorState* FindState(const std::string& name) const;
    bool HasState(const std::string& name) const { return FindState(name) != nullptr; }

    // Starts `stateName` at `normalizedTime` (0..1 of its length; default its start),
    // always from there, even when it is the current state. Applies its pose at once.
    // Events before the start time do not fire. An unknown name logs an error and keeps
    // the current state.
    void Play(const std::string& stateName, float normalizedTime = 0);
    // Halts the current state where it is (the pose stays).
    void Stop();

    // True while a state is playing: false before any Play, after Stop and once a state
    // that does not loop has ended.
    bool IsPlaying() const { return m_playing; }
    // The current (or last) state's name; "" before any Play.
    const std::string& CurrentStateName() const { return m_stateName; }
    bool IsInState(const std::string& name) const { return !m_stateName.empty() && m_stateName == name; }
    // Seconds into the current pass of the state.
    float StateTime() const { return m_time; }
    // StateTime over the state's length, plus the number of passes completed (so 1 at the
    // end of a state that does not loop, 2.5 halfway through a looping state's third pass).
    float NormalizedTime() const;

    // Runs `callback` for every event named `function`. With an `owner`, the listener is
    // dropped once the owner is destroyed (pass the listening component). Listeners of one
    // name run in the order added.
    void AddEventListener(const std::string& function, std::function<void()> callback,
                          const Object* owner = nullptr);
    // Removes every listener of `owner` (all names).
    void RemoveEventListeners(const Object* owner);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Listener {
        std::string function;
        std::function<void()> callback;
        std::weak_ptr<Object::Life> owner;
        bool owned = false;
    };

    const AnimatorState* Current() const;
    void Advance(float dt);
    void ApplyPose(float time);
    void ResolveTargets();
    void SetAlpha(Node& target, float alpha) const;
    // Runs the events with from <= time < to (and time >= to when `end`); false when a
    // listener interrupted the pass (new state, disabled, destroyed).
    bool FireEvents(float from, float to, bool end);
    void Fire(const std::string& function);

    std::vector<AnimatorState> m_states;
    std::string m_stateName;
    size_t m_stateIndex = 0;
    float m_time = 0;
    int m_passes = 0;
    bool m_playing = false;
    bool m_playRequestedWhileDisabled = false;
    unsigned m_playGeneration = 0;
    std::vector<Ref<Node>> m_targets; // per curve of the current state, resolved on Play
    std::vector<Listener> m_listeners;
};

} // namespace engine
