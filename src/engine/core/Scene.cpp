#include "engine/core/Scene.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"
#include "engine/tween/TweenManager.h"

namespace engine {

static const std::string kNoScene;

const std::string& SceneManager::ActiveSceneName() const { return m_active ? m_active->Name() : kNoScene; }

bool SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) return false;
    m_immediate = name;
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!Has(name)) return nullptr;
    if (m_pending) m_pending->op->progress = 0;  // the earlier request is dropped
    m_pending = std::make_unique<Pending>();
    m_pending->name = name;
    m_pending->op = std::make_shared<AsyncOperation>();
    m_pending->requestFrame = m_engine.GetTime().frameCount;
    return m_pending->op;
}

std::unique_ptr<Scene> SceneManager::Build(const std::string& name) {
    auto scene = std::make_unique<Scene>(name);
    m_builders.at(name)(*scene, m_engine);
    return scene;
}

void SceneManager::BeginFrame() {
    if (!m_pending) return;
    const long frame = m_engine.GetTime().frameCount;
    if (!m_pending->built && frame > m_pending->requestFrame) {
        m_pending->built = Build(m_pending->name);
        m_pending->builtFrame = frame;
        m_pending->op->progress = 0.9f;
        if (m_preparer) BeginPreparing();
    } else if (m_pending->built && frame > m_pending->builtFrame && (!m_preparer || m_preparer->Prepared())) {
        auto pending = std::move(m_pending);
        Activate(std::move(pending->built));
        pending->op->progress = 1;
        pending->op->isDone = true;
    }
}

void SceneManager::BeginPreparing() {
    // Seen as the active scene and placed on the screen for the length of the call; the
    // engine pointer is taken back after, so the tree stays dormant.
    Node& root = m_pending->built->Root();
    root.SetEngineRecursive(&m_engine);
    std::swap(m_active, m_pending->built);
    m_preparer->BeginPreparing(m_engine);
    std::swap(m_active, m_pending->built);
    root.SetEngineRecursive(nullptr);
}

void SceneManager::EndFrame() {
    if (m_immediate.empty()) return;
    const std::string name = std::move(m_immediate);
    m_immediate.clear();
    Activate(Build(name));
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
    if (m_active) {
        // Unload: every component of the old scene is disabled and destroyed; its routines
        // stop and tweens on its nodes end without calling back (their targets are gone).
        m_engine.DisableAndDestroyTree(m_active->Root());
        m_active.reset();
        m_engine.CompactRegistry();
    }
    // A scene change is behind the loading screen: the store's deferred disk work goes here.
    m_engine.Preferences().Checkpoint();
    m_active = std::move(scene);
    Node& root = m_active->Root();
    root.SetEngineRecursive(&m_engine);
    m_engine.WakeTree(root);
    if (m_preparer) m_preparer->SceneActivated();
}

} // namespace engine
