/*
 * Keeps a component's enabled state in step with its flags and its node, and passes routine and
 * destroy requests to the engine. SetEnabled goes through SyncEnabled, which compares the wanted
 * state with m_hookEnabled and runs a hook only when they differ.
 */
#include "engine/core/Component.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

Component::~Component() = default;

Engine& Component::GetEngine() const {
    assert(m_node && m_node->m_engine && "GetEngine needs a live component (from Awake on)");
    return *m_node->m_engine;
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    SyncEnabled();
}

bool Component::ShouldBeEnabled() const {
    return m_awoken && m_enabled && !m_destroyQueued && m_node && m_node->m_engine && IsAlive() &&
           m_node->ActiveInHierarchy();
}

void Component::SyncEnabled() {
    const bool want = ShouldBeEnabled();
    if (want == m_hookEnabled) return;
    // Set before the hooks run: OnEnable can then start routines, and a nested SyncEnabled call
    // sees the new state and does not repeat the hook.
    m_hookEnabled = want;
    if (want) {
        OnEnable();
    } else {
        // Hidden or destroyed nodes stop their routines; a plain disable keeps them.
        if (!m_node || !m_node->ActiveInHierarchy() || m_destroyQueued || !IsAlive()) StopAllRoutines();
        OnDisable();
    }
}

void Component::StartRoutine(const std::string& name, Routine routine) {
    if (!m_hookEnabled) return;
    GetEngine().Routines().Start(this, name, std::move(routine));
}

void Component::StopRoutine(const std::string& name) {
    if (m_node && m_node->m_engine) GetEngine().Routines().Stop(this, name);
}

void Component::StopAllRoutines() {
    if (m_node && m_node->m_engine) GetEngine().Routines().StopAll(this);
}

bool Component::IsRoutineRunning(const std::string& name) const {
    return m_node && m_node->m_engine && GetEngine().Routines().IsRunning(this, name);
}

void Component::Destroy() {
    // Without an engine there is no end-of-frame queue to join, so the component is only marked
    // dead.
    if (m_node && m_node->m_engine)
        GetEngine().Destroy(this);
    else
        MarkDead();
}

} // namespace engine
