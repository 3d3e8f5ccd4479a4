#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/RectLayout.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"

namespace engine {

class Component;
class IPreferences;
class IClock;
class IBrowser;
class IReachability;
class IAudioBackend;
class ITextMeasurer;
class IPictureWriter;
class TweenManager;
class RoutineScheduler;
class EventSystem;

// The services the engine hands to the game. Null members get safe defaults (an
// in-memory store, the system clock, a silent audio backend ...).
struct EngineServices {
    IPreferences* preferences = nullptr;
    IClock* clock = nullptr;
    IBrowser* browser = nullptr;
    IReachability* reachability = nullptr;
    IAudioBackend* audio = nullptr;
    ITextMeasurer* textMeasurer = nullptr;
    // Saves pictures of the game (a look to share); the default refuses with a reason.
    IPictureWriter* pictures = nullptr;
    uint64_t seed = 1;
};

// Owns the scenes and runs frames. One frame (Tick):
//   1. time advances; input takes its next pointer transition; finished template loads
//      complete; a pending scene load builds or activates
//   2. the interface handles the pointer (button presses and clicks, scrolling)
//   3. Start of every component that has not started
//   4. fixed steps (FixedUpdate), as many as the accumulated scaled time holds
//   5. Update
//   6. routines whose waits are over resume (scaled, unscaled, next frame, condition)
//   7. tweens advance
//   8. LateUpdate
//   -- the backend draws here (Render) --
//   9. EndFrame: end-of-frame routines resume; destroyed objects are released; an
//      immediate scene load replaces the scene
// Main thread only.
class Engine {
public:
    explicit Engine(EngineServices services = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Steps 1 to 8 with `unscaledDt` real seconds.
    void BeginFrame(float unscaledDt);
    // Step 9.
    void EndFrame();
    // A whole frame without drawing.
    void Tick(float unscaledDt) {
        BeginFrame(unscaledDt);
        EndFrame();
    }
    // The application goes to the background (true) or comes back (false).
    void ApplicationPause(bool paused);

    Time& GetTime() { return m_time; }
    const Time& GetTime() const { return m_time; }
    SceneManager& Scenes() { return m_scenes; }
    Resources& GetResources() { return m_resources; }
    Input& GetInput() { return m_input; }
    TweenManager& Tweens() { return *m_tweens; }
    RoutineScheduler& Routines() { return *m_routines; }
    EventSystem& Events() { return *m_events; }

    IPreferences& Preferences() { return *m_services.preferences; }
    IClock& Clock() { return *m_services.clock; }
    Random& GetRandom() { return m_random; }
    Log& GetLog() { return m_log; }
    IBrowser& Browser() { return *m_services.browser; }
    IReachability& Reachability() { return *m_services.reachability; }
    IAudioBackend& Audio() { return *m_services.audio; }
    ITextMeasurer& TextMeasurer() { return *m_services.textMeasurer; }
    IPictureWriter& Pictures() { return *m_services.pictures; }
    void SetAudio(IAudioBackend* audio);
    void SetTextMeasurer(ITextMeasurer* measurer);

    // Nodes that survive scene loads live under this root (drawn after the scene's own).
    Node& PersistentRoot() { return *m_persistentRoot; }
    // Moves a top-level node of the scene under the persistent root.
    void DontDestroyOnLoad(Node* node);

    void Destroy(Node* node);
    void Destroy(Component* component);

    // Every live component, for hooks that visit all (ApplicationPause).
    size_t LiveComponentCount() const;

    // The layout size (reference resolution).
    static constexpr float LayoutWidth = 1080, LayoutHeight = 1920;

    // The screen drawn to: its pixel size and safe-area insets (RectLayout.h). The
    // backend sets it before each frame; until then it is the reference screen. Every
    // placement reads it when asked, so a change shows in the next draw and ray cast.
    const ScreenMetrics& Screen() const { return m_screen; }
    void SetScreen(const ScreenMetrics& screen) { m_screen = screen; }
    void SetScreenPixels(Vec2 pixels) { m_screen.pixels = pixels; }
    // Layout space on this screen: its size in layout units (origin at the centre, y up)
    // and pixels per layout unit.
    CanvasScale LayoutView() const { return LayoutSpace(m_screen); }

private:
    friend class Node;
    friend class Component;
    friend class SceneManager;

    void Register(Component* c);
    void Unregister(Component* c);
    // Wakes every component of a tree just attached to a live parent, then enables them.
    void WakeTree(Node& root);
    // Releases nodes at the end of the frame (after OnDisable and OnDestroy).
    void ReleaseNodes(const std::vector<Node*>& nodes);
    void DisableAndDestroyTree(Node& node);
    // Stops routines, then disables, then destroys and unregisters the components.
    void EndComponents(const std::vector<Component*>& comps);
    void CompactRegistry();

    EngineServices m_services;
    // Defaults for services the caller did not hand in.
    std::unique_ptr<IPreferences> m_defaultPreferences;
    std::unique_ptr<IClock> m_defaultClock;
    std::unique_ptr<IBrowser> m_defaultBrowser;
    std::unique_ptr<IReachability> m_defaultReachability;
    std::unique_ptr<IAudioBackend> m_defaultAudio;
    std::unique_ptr<ITextMeasurer> m_defaultTextMeasurer;
    std::unique_ptr<IPictureWriter> m_defaultPictures;
    ScreenMetrics m_screen;
    Time m_time;
    Random m_random;
    Log m_log;
    Input m_input;
    SceneManager m_scenes;
    Resources m_resources;
    std::unique_ptr<TweenManager> m_tweens;
    std::unique_ptr<RoutineScheduler> m_routines;
    std::unique_ptr<EventSystem> m_events;
    std::unique_ptr<Node> m_persistentRoot;

    std::vector<Component*> m_registry;  // live awake components; null holes until compaction
    bool m_registryHoles = false;
    // Per frame hook, the registry slots of the components that may answer it, in registry
    // order (the order hooks run in); -1 for one that left: gone, started (m_unstarted),
    // or found to have only the base hook. Compacted with the registry.
    enum HookList { FixedUpdates, Updates, LateUpdates, Unstarted, HookListCount };
    std::vector<int> m_hookSlots[HookListCount];
    bool m_hookHoles = false;
    // One frame hook over the first `count` slots of its list.
    void RunHook(HookList list, size_t count);
    std::vector<Node*> m_destroyNodes;
    std::vector<Component*> m_destroyComponents;
};

} // namespace engine
