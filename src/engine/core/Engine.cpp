#include "engine/core/Engine.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureWriter.h"
#include "engine/services/Preferences.h"
#include "engine/services/Browser.h"
#include "engine/services/DateTime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

namespace engine {

template <class Default, class Interface>
static void Fill(Interface*& slot, std::unique_ptr<Interface>& owned) {
    if (!slot) {
        owned = std::make_unique<Default>();
        slot = owned.get();
    }
}

Engine::Engine(EngineServices services)
    : m_services(services), m_random(services.seed), m_scenes(*this), m_resources(*this) {
    Fill<MemoryPreferences>(m_services.preferences, m_defaultPreferences);
    Fill<SystemClock>(m_services.clock, m_defaultClock);
    Fill<RecordingBrowser>(m_services.browser, m_defaultBrowser);
    Fill<FixedReachability>(m_services.reachability, m_defaultReachability);
    Fill<NullAudioBackend>(m_services.audio, m_defaultAudio);
    Fill<ApproximateTextMeasurer>(m_services.textMeasurer, m_defaultTextMeasurer);
    Fill<NoPictureWriter>(m_services.pictures, m_defaultPictures);
    m_tweens = std::make_unique<TweenManager>(*this);
    m_routines = std::make_unique<RoutineScheduler>(*this);
    m_events = std::make_unique<EventSystem>(*this);
    m_persistentRoot = Node::Create("DontDestroyOnLoad");
    m_persistentRoot->m_engine = this;
}

Engine::~Engine() {
    // Tear down scenes while the services still exist; hooks run as in a scene unload.
    if (m_scenes.m_active) DisableAndDestroyTree(m_scenes.m_active->Root());
    DisableAndDestroyTree(*m_persistentRoot);
    m_tweens->KillAll();
    m_scenes.m_pending.reset();
    m_scenes.m_active.reset();
    m_persistentRoot.reset();
    m_routines.reset();
}

void Engine::SetAudio(IAudioBackend* audio) { m_services.audio = audio ? audio : m_defaultAudio.get(); }
void Engine::SetTextMeasurer(ITextMeasurer* measurer) {
    if (!measurer) {
        if (!m_defaultTextMeasurer) m_defaultTextMeasurer = std::make_unique<ApproximateTextMeasurer>();
        measurer = m_defaultTextMeasurer.get();
    }
    m_services.textMeasurer = measurer;
}

void Engine::BeginFrame(float unscaledDt) {
    unscaledDt = std::max(0.0f, unscaledDt);
    Time& t = m_time;
    t.unscaledDeltaTime = unscaledDt;
    t.deltaTime = unscaledDt * t.timeScale;
    t.unscaledTime += unscaledDt;
    t.time += t.deltaTime;
    ++t.frameCount;

    // The audio backend keeps its own time (the null backend ends clips by it).
    m_services.audio->Update(unscaledDt);
    m_input.BeginFrame();
    m_resources.BeginFrame();
    m_scenes.BeginFrame();
    m_events->Process();

    // Every component that has not started yet starts now, before any fixed step or update.
    // Only those present at the start of the frame's hooks: later ones start in the next
    // frame (and are not started, so no later hook of this frame runs for them).
    size_t counts[HookListCount];
    for (int i = 0; i < HookListCount; ++i)
        counts[i] = m_hookSlots[i].size();
    RunHook(Unstarted, counts[Unstarted]);

    t.fixedAccumulator += std::min(t.deltaTime, Time::maximumDeltaTime);
    while (t.fixedAccumulator >= Time::fixedDeltaTime) {
        t.fixedAccumulator -= Time::fixedDeltaTime;
        RunHook(FixedUpdates, counts[FixedUpdates]);
    }

    RunHook(Updates, counts[Updates]);

    m_routines->Resume();
    m_tweens->Update(t.deltaTime, t.unscaledDeltaTime);

    RunHook(LateUpdates, counts[LateUpdates]);
}

void Engine::RunHook(HookList list, size_t count) {
    // Indexed, not iterated: hooks may wake components, which appends to the lists.
    std::vector<int>& slots = m_hookSlots[list];
    for (size_t i = 0; i < count; ++i) {
        const int slot = slots[i];
        if (slot < 0) continue;
        Component* c = m_registry[size_t(slot)];
        if (!c) { // unregistered
            slots[i] = -1, m_hookHoles = true;
            continue;
        }
        if (!c->m_hookEnabled || !c->IsAlive()) continue;
        if (list == Unstarted) {
            c->m_started = true;
            slots[i] = -1, m_hookHoles = true;
            c->Start();
            continue;
        }
        if (!c->m_started) continue;
        uint8_t hook = 0;
        switch (list) {
        case FixedUpdates:
            c->FixedUpdate();
            hook = Component::FixedUpdateHook;
            break;
        case Updates:
            c->Update();
            hook = Component::UpdateHook;
            break;
        default:
            c->LateUpdate();
            hook = Component::LateUpdateHook;
            break;
        }
        // The component's own storage lasts to the end of the frame, whatever the hook did.
        if (c->m_baseHooks & hook) slots[i] = -1, m_hookHoles = true;
    }
}

void Engine::EndFrame() {
    m_routines->ResumeEndOfFrame();
    // Destruction may queue more destruction (OnDestroy destroying others): loop until calm.
    while (!m_destroyNodes.empty() || !m_destroyComponents.empty()) {
        auto components = std::move(m_destroyComponents);
        m_destroyComponents.clear();
        for (Component* c : components) {
            if (c->m_hookEnabled) {
                c->m_hookEnabled = false;
                c->OnDisable();
            }
            if (c->m_awoken && !c->m_destroyed) {
                c->m_destroyed = true;
                c->OnDestroy();
            }
            Unregister(c);
            if (Node* n = c->m_node) {
                auto& v = n->m_components;
                std::erase_if(v, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            }
        }
        auto nodes = std::move(m_destroyNodes);
        m_destroyNodes.clear();
        ReleaseNodes(nodes);
    }
    if (m_registryHoles || m_hookHoles) CompactRegistry();
    m_scenes.EndFrame();
}

void Engine::ApplicationPause(bool paused) {
    m_services.audio->SetPaused(paused);
    // The disk work the store put off is done while the game is away, not in a frame.
    if (paused) m_services.preferences->Checkpoint();
    const size_t count = m_registry.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = m_registry[i];
        if (c && c->IsAlive() && c->m_awoken) c->OnApplicationPause(paused);
    }
}

void Engine::DontDestroyOnLoad(Node* node) {
    if (!node || !node->IsAlive() || node->m_engine != this) return;
    Node* top = node;
    while (top->m_parent && top->m_parent->m_parent) top = top->m_parent;
    if (top->m_parent == m_persistentRoot.get()) return;
    top->SetParent(m_persistentRoot.get());
}

void Engine::Destroy(Node* node) {
    if (!node || node->m_destroyQueued) return;
    if (node == m_persistentRoot.get()) return;
    node->MarkDeadRecursive();
    // Routines stop at once: a routine never runs after its owner is gone.
    std::vector<Component*> comps;
    node->GetComponentsInChildren(comps, true);
    for (Component* c : comps) c->m_destroyQueued = true;
    m_routines->StopAllOf(comps);
    m_destroyNodes.push_back(node);
}

void Engine::Destroy(Component* component) {
    if (!component || component->m_destroyQueued) return;
    component->m_destroyQueued = true;
    component->MarkDead();
    m_routines->StopAll(component);
    m_destroyComponents.push_back(component);
}

size_t Engine::LiveComponentCount() const {
    return size_t(std::count_if(m_registry.begin(), m_registry.end(), [](Component* c) { return c != nullptr; }));
}

void Engine::Register(Component* c) {
    c->m_registryIndex = int(m_registry.size());
    m_registry.push_back(c);
    for (auto& slots : m_hookSlots)
        slots.push_back(c->m_registryIndex);
}

void Engine::Unregister(Component* c) {
    m_routines->StopAll(c);
    if (c->m_registryIndex >= 0 && size_t(c->m_registryIndex) < m_registry.size() &&
        m_registry[size_t(c->m_registryIndex)] == c) {
        m_registry[size_t(c->m_registryIndex)] = nullptr;
        m_registryHoles = true;
    }
    c->m_registryIndex = -1;
}

void Engine::CompactRegistry() {
    // Old slot to new slot (-1: gone); the hook lists keep their order.
    std::vector<int> moved(m_registry.size(), -1);
    size_t w = 0;
    for (size_t r = 0; r < m_registry.size(); ++r)
        if (Component* c = m_registry[r]) {
            moved[r] = int(w);
            c->m_registryIndex = int(w);
            m_registry[w++] = c;
        }
    m_registry.resize(w);
    for (auto& slots : m_hookSlots) {
        size_t kept = 0;
        for (int slot : slots)
            if (slot >= 0 && moved[size_t(slot)] >= 0) slots[kept++] = moved[size_t(slot)];
        slots.resize(kept);
    }
    m_registryHoles = false;
    m_hookHoles = false;
}

void Engine::WakeTree(Node& root) {
    // Every component of the tree wakes before any is enabled.
    std::vector<Component*> comps;
    root.GetComponentsInChildren(comps, true);
    for (Component* c : comps) {
        if (c->m_awoken || !c->IsAlive()) continue;
        c->m_awoken = true;
        Register(c);
        c->Awake();
    }
    for (Component* c : comps)
        if (c->IsAlive()) c->SyncEnabled();
}

// Every component of a subtree in tree order (parents first), gone ones included.
static void CollectComponents(Node& node, std::vector<Component*>& out) {
    for (auto& c : node.Components()) out.push_back(c.get());
    for (auto& ch : node.Children()) CollectComponents(*ch, out);
}

void Engine::EndComponents(const std::vector<Component*>& comps) {
    // All disables before any destroy, as a scene unload runs them.
    m_routines->StopAllOf(comps);
    for (Component* c : comps)
        if (c->m_hookEnabled) {
            c->m_hookEnabled = false;
            c->OnDisable();
        }
    for (Component* c : comps) {
        if (c->m_awoken && !c->m_destroyed) {
            c->m_destroyed = true;
            c->OnDestroy();
        }
        Unregister(c);
    }
}

void Engine::DisableAndDestroyTree(Node& node) {
    std::vector<Component*> comps;
    CollectComponents(node, comps);
    EndComponents(comps);
    node.MarkDeadRecursive();
}

void Engine::ReleaseNodes(const std::vector<Node*>& nodes) {
    for (Node* n : nodes) {
        std::vector<Component*> comps;
        CollectComponents(*n, comps);
        EndComponents(comps);
    }
    // Each parent drops all its released children in one sweep. A parent is swept at its
    // last released child: a node released inside a subtree released later is queued
    // before that subtree, so its parent is swept while it still exists.
    std::unordered_set<const Node*> released(nodes.begin(), nodes.end());
    std::unordered_map<Node*, size_t> lastChild;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (Node* parent = nodes[i]->m_parent) lastChild[parent] = i;
    std::vector<std::pair<size_t, Node*>> parents;
    parents.reserve(lastChild.size());
    for (auto [parent, i] : lastChild) parents.emplace_back(i, parent);
    std::sort(parents.begin(), parents.end());
    for (auto [i, parent] : parents)
        std::erase_if(parent->m_children, [&](const std::unique_ptr<Node>& p) { return released.contains(p.get()); });
}

} // namespace engine
