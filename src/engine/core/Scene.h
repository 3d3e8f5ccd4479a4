#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Node.h"

namespace engine {

class Engine;

// A loaded scene: a name and a root node whose children are the scene's top-level nodes.
class Scene {
public:
    explicit Scene(std::string name) : m_name(std::move(name)), m_root(Node::Create(m_name)) {}
    const std::string& Name() const { return m_name; }
    Node& Root() const { return *m_root; }
    // A node by path from the root ("Canvas/Panel").
    Node* Find(std::string_view path) const { return m_root->Find(path); }

private:
    friend class Engine;
    friend class SceneManager;
    std::string m_name;
    std::unique_ptr<Node> m_root;
};

// The state of an asynchronous scene load. `progress` climbs to 0.9 while the scene is
// built and stays there until the scene activates and replaces the current one (after
// the preparer, if any, has made it ready); then it is 1 and `isDone` is true.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
};

// Builds a scene's tree (dormant; it wakes when the scene activates).
using SceneBuilder = std::function<void(Scene&, Engine&)>;

// Gets a built scene ready before it replaces the current one: a backend that draws
// makes the art the new scene shows while the old scene's loading screen is still up,
// so the new scene's first frame has nothing left to make. Headless runs have none, and
// scenes then activate in the frame after they are built. Main thread.
class IScenePreparer {
public:
    virtual ~IScenePreparer() = default;
    // An asynchronous load has built its scene. For the length of this call the dormant
    // scene is the active one, placed on the current screen (nothing of it has woken and
    // nothing may be added to it), so a draw list built now is what its first frame
    // draws, before its components have run.
    virtual void BeginPreparing(Engine& engine) = 0;
    // Asked once in each later frame; the scene activates in the first frame this is
    // true. A preparer that never finishes holds the load at 0.9 for good, so it must
    // finish on its own (work it gives up on counts as done).
    virtual bool Prepared() = 0;
    // A scene has just replaced the old one and woken (any load, prepared or not).
    virtual void SceneActivated() = 0;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : m_engine(engine) {}

    void Register(const std::string& name, SceneBuilder builder) { m_builders[name] = std::move(builder); }
    bool Has(const std::string& name) const { return m_builders.contains(name); }

    // Replaces the current scene at the end of this frame. False for an unknown name.
    bool LoadScene(const std::string& name);
    // Builds the scene in the next frame (progress 0.9), activates it in the frame after,
    // or, with a preparer, in the first later frame it is prepared. Null for an unknown
    // name. A second request replaces a pending one.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    // The preparer of asynchronous loads (null: none); not owned, and it must outlive
    // its use or be set back to null.
    void SetPreparer(IScenePreparer* preparer) { m_preparer = preparer; }

    // The current scene, or null before the first load.
    Scene* ActiveScene() const { return m_active.get(); }
    const std::string& ActiveSceneName() const;

private:
    friend class Engine;
    // Engine hooks: at frame start, and at the end of the frame.
    void BeginFrame();
    void EndFrame();
    void Activate(std::unique_ptr<Scene> scene);
    std::unique_ptr<Scene> Build(const std::string& name);
    // Hands the pending built scene to the preparer, seen as the active one.
    void BeginPreparing();

    Engine& m_engine;
    std::unordered_map<std::string, SceneBuilder> m_builders;
    std::unique_ptr<Scene> m_active;
    std::string m_immediate;  // LoadScene target, applied at the end of the frame
    struct Pending {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
        std::unique_ptr<Scene> built;
        long requestFrame = 0;
        long builtFrame = -1;
    };
    std::unique_ptr<Pending> m_pending;
    IScenePreparer* m_preparer = nullptr;
};

} // namespace engine
