#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/RectLayout.h"

namespace engine {

class Component;
class Engine;
class Scene;

// A node of a scene tree: a name, a transform, an active flag, children and components.
//
// Transform: local position, Euler rotation in degrees (applied about z, then x, then y)
// and local scale; the world transform is the parent's world transform times the local
// one. Interface nodes also carry a rectangle: `size` in layout units and a `pivot`
// (0..1 on each axis, where the local position sits inside the rectangle), both as at
// the reference screen, and anchors that say how the rectangle follows its parent's on
// other screens (the rules are in RectLayout.h). LocalMatrix, WorldMatrix and LocalRect
// are the placed ones, on the engine's current screen; a dormant tree is placed as at
// the reference screen.
//
// Life: a node that is not attached to a live scene is dormant: components added to it
// do not wake. Attaching a dormant tree to a live node (AddChild) wakes every component
// of the tree, then enables the active ones; their first frames run before the next
// update. AddComponent on a live node wakes and enables the component at once.
// Destroy (Engine::Destroy or Node::Destroy) marks the node gone at once and releases it
// at the end of the frame, after its components' OnDisable and OnDestroy.
class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    // A new dormant node, to be filled and then attached with AddChild.
    static std::unique_ptr<Node> Create(std::string name) { return std::make_unique<Node>(std::move(name)); }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // --- transform ---
    Vec3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vec3 p) { m_localPosition = p; }
    Vec3 LocalEulerAngles() const { return m_localEuler; }
    void SetLocalEulerAngles(Vec3 e) { m_localEuler = e; }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vec3 s) { m_localScale = s; }
    // The local transform with the anchors' shift (and a top-level canvas's scale).
    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 WorldPosition() const { return WorldMatrix().Translation(); }
    // Moves the node so that its world position is `p` (its parents unchanged).
    void SetWorldPosition(Vec3 p);

    // --- interface rectangle ---
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    // Fractions of the parent's rectangle; equal on an axis: a point, else a stretch.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    // The placed rectangle in local coordinates (before this node's transform).
    Rect LocalRect() const { return Frame().rect; }
    // The rectangle as at the reference screen.
    Rect ReferenceRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    // The placed rectangle with its reference and safe-area insets, as children see it.
    RectFrame Frame() const;
    AnchorSpec Anchors() const { return {anchorMin, anchorMax, pivot, size, m_localPosition, m_localScale}; }
    // Places this node in `parent` (null: as a root). `canvasAbove` tells whether a
    // top-level canvas lies above it, and turns true below one. Fills `frame` and returns
    // the local matrix. The canvas walk uses it to place a tree in one pass.
    Mat4 PlaceIn(const RectFrame* parent, bool& canvasAbove, RectFrame& frame) const;
    // Set by the Canvas component on its node: a top-level canvas fits the screen through
    // this scaler. Null for every other node.
    void SetScreenScaler(const CanvasScaler* scaler) { m_scaler = scaler; }

    // --- tree ---
    Node* Parent() const { return m_parent; }
    size_t ChildCount() const { return m_children.size(); }
    Node* Child(size_t index) const { return index < m_children.size() ? m_children[index].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return m_children; }
    // Attaches a dormant tree as the last child. When this node is live, the tree wakes.
    Node* AddChild(std::unique_ptr<Node> child);
    // Makes and attaches an empty child.
    Node* CreateChild(std::string name) { return AddChild(Create(std::move(name))); }
    // Moves this node under `newParent` (same engine). Keeps the local transform.
    void SetParent(Node* newParent);
    // Index among the parent's children; moving it changes the drawing order of siblings.
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    // A descendant by a path of names separated by '/' ("Panel/OkButton"); null when none.
    Node* Find(std::string_view path) const;
    // The path from the scene root, for messages ("Canvas/Panel/OkButton").
    std::string Path() const;

    // --- activity ---
    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const;
    // Shows or hides the node. Components of nodes that become inactive in the hierarchy
    // are disabled at once (their routines stop); those that become active are enabled.
    void SetActive(bool active);

    // --- components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && IsComponentAlive(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : m_children)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && IsComponentAlive(c.get())) out.push_back(t);
        for (auto& ch : m_children) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->m_parent)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // --- life ---
    // Null while dormant.
    Engine* GetEngine() const { return m_engine; }
    bool IsLive() const { return m_engine != nullptr; }
    // Destroys this node and its subtree at the end of the frame (gone at once).
    void Destroy();

private:
    friend class Engine;
    friend class Component;
    friend class Scene;
    friend class SceneManager;

    void AttachComponent(std::unique_ptr<Component> c);
    static bool IsComponentAlive(const Component* c);
    void SetEngineRecursive(Engine* engine);
    void MarkDeadRecursive();
    // World matrix, local matrix and frame, placed from the root down.
    void Resolve(Mat4* world, Mat4* local, RectFrame* frame) const;

    std::string m_name;
    Vec3 m_localPosition{};
    Vec3 m_localEuler{};
    Vec3 m_localScale{1, 1, 1};
    bool m_activeSelf = true;
    bool m_destroyQueued = false;
    Node* m_parent = nullptr;
    Engine* m_engine = nullptr;
    const CanvasScaler* m_scaler = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

} // namespace engine
