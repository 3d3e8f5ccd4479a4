#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class Engine;

// Runs the routines of every component. Each routine belongs to one component and a
// name; the scheduler destroys a routine's frame when it ends or is stopped, never
// while it is running (a routine that stops itself ends at its next suspension).
class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine) : m_engine(engine) {}
    ~RoutineScheduler();

    void Start(Component* owner, const std::string& name, Routine routine);
    void Stop(Component* owner, const std::string& name);
    void StopAll(Component* owner);
    // StopAll for many owners in one pass (a scene unloading, a subtree destroyed).
    void StopAllOf(const std::vector<Component*>& owners);
    bool IsRunning(const Component* owner, const std::string& name) const;
    size_t Count() const;

    // Resumes routines whose waits are over (all but end-of-frame ones).
    void Resume();
    // Resumes end-of-frame routines.
    void ResumeEndOfFrame();

private:
    struct Entry {
        Component* owner;
        std::string name;
        Routine::Handle root;
        bool stopped = false;
    };
    void Step(Entry& e, bool endOfFrame);
    void MarkStopped(Entry& e);
    bool Ready(Routine::Handle leaf, bool endOfFrame) const;
    void Sweep();
    void SyncClock();

    Engine& m_engine;
    std::vector<Entry> m_entries;
    int m_running = 0;       // nesting depth of resumes in progress
    bool m_needsSweep = false;
    // Routines not stopped, by owner: StopAll of an owner with none costs nothing.
    std::unordered_map<const Component*, int> m_liveByOwner;
};

} // namespace engine
