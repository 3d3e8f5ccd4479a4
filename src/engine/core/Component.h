#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticInstance.h" // components publish themselves as Instance

namespace engine {

class Engine;

// Behaviour attached to a node. The engine calls its hooks in this order (the contract
// every game component relies on):
//
//  Awake        once, when the component comes to life: for a loaded scene or an attached
//               template, after the whole tree is built and before any OnEnable of it; for
//               AddComponent on a live node, at once. Active or not.
//  OnEnable     whenever it becomes enabled: awake, its `enabled` flag set and its node
//               active in the hierarchy. In a loaded scene, after every Awake of the scene.
//  Start        once, just before its first Update (all Starts of a frame run before the
//               frame's fixed steps and updates); never before every OnEnable of its scene.
//  FixedUpdate  every fixed step of 0.02 scaled seconds; leftover time carries to the next
//               frame, several steps run in one frame when needed (at most 1/3 s a frame).
//  Update       every frame while enabled.
//  LateUpdate   every frame, after every Update, the routines and the tweens.
//  OnApplicationPause(paused)  when the application goes to the background and back.
//  OnDisable    whenever it stops being enabled (its node hidden, `enabled` cleared, its
//               node destroyed); before OnDestroy.
//  OnDestroy    once, at the end of the frame it was destroyed in (only if it woke).
//
// A component added during a frame's updates is first updated in the next frame.
// Hooks never run for a component that is gone.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    Node* GetNode() const { return m_node; }
    Node& node() const { return *m_node; }
    // The engine of a live component. Legal from Awake on (never on a dormant one).
    Engine& GetEngine() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Awake, enabled and its node active in the hierarchy: hooks are running.
    bool IsActiveAndEnabled() const { return m_hookEnabled; }

    template <class T>
    T* GetComponent() const {
        return m_node ? m_node->GetComponent<T>() : nullptr;
    }

    // Starts a routine under `name`, running it up to its first co_await. A routine already
    // running under that name keeps running (like starting a second one); StopRoutine stops
    // every routine of the name. Ignored (the routine never runs) when the component is not
    // active and enabled.
    void StartRoutine(const std::string& name, Routine routine);
    void StopRoutine(const std::string& name);
    void StopAllRoutines();
    bool IsRoutineRunning(const std::string& name) const;

    // Destroys this component at the end of the frame (gone at once).
    void Destroy();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Engine;

    // The frame hooks, overridden by the components that need them (an override may be
    // public or protected). The base ones do nothing but note that they ran, and the
    // engine stops calling that hook of the component, so a frame costs nothing for the
    // hooks a component leaves out. They are private so that no override calls them.
    virtual void Start() {}
    virtual void FixedUpdate() { m_baseHooks |= FixedUpdateHook; }
    virtual void Update() { m_baseHooks |= UpdateHook; }
    virtual void LateUpdate() { m_baseHooks |= LateUpdateHook; }
    static constexpr uint8_t FixedUpdateHook = 1, UpdateHook = 2, LateUpdateHook = 4;

    // Brings the enabled state in line with the flags; runs OnEnable/OnDisable.
    void SyncEnabled();
    bool ShouldBeEnabled() const;

    Node* m_node = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_hookEnabled = false;
    bool m_destroyQueued = false;
    bool m_destroyed = false;  // OnDestroy ran
    int m_registryIndex = -1;  // place in the engine's registry
    uint8_t m_baseHooks = 0;   // frame hooks found not overridden (the bits above)
};

} // namespace engine
