/*
 * Implements the scene tree: placing nodes on the screen, moving them between parents, switching
 * them on and off, and waking or destroying them. Matrices and frames are not cached; each query
 * walks up to the root and places the chain back down, so parent and screen changes show at once.
 * A parent owns its children through unique_ptr, and m_engine tells a live node from a dormant
 * one. On a live node, structural and activity changes end in component hooks, so the tree must be
 * consistent before those run.
 */
#include "engine/core/Node.h"

#include <cassert>
#include <cstdio>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace engine {

Node::Node(std::string name) : m_name(std::move(name)) {}

Node::~Node() {
    // Children first, then components, each marked dead before its memory goes.
    m_children.clear();
    // Cleared first, so that a component's destructor cannot reach a node that is itself being
    // torn down.
    for (auto& c : m_components) c->m_node = nullptr;
    m_components.clear();
}

Mat4 Node::PlaceIn(const RectFrame* parent, bool& canvasAbove, RectFrame& frame) const {
    // The first canvas met from the root fits the screen and ignores its parent's frame. Setting
    // canvasAbove makes canvases nested below it take the ordinary paths, as does any canvas
    // without an engine, which has no screen to ask.
    if (m_scaler && !canvasAbove && m_engine) {
        canvasAbove = true;
        const CanvasPlacement placed = PlaceCanvas(*m_scaler, m_engine->Screen(), pivot);
        frame = placed.frame;
        return Mat4::TRS(m_localPosition, m_localEuler, m_localScale * placed.toLayout);
    }
    if (!parent) {
        frame = RectFrame::Fixed(size, pivot);
        return Mat4::TRS(m_localPosition, m_localEuler, m_localScale);
    }
    const Placement placed = PlaceInParent(*parent, Anchors());
    frame = placed.frame;
    return Mat4::TRS(m_localPosition + Vec3(placed.shift), m_localEuler, m_localScale);
}

void Node::Resolve(Mat4* world, Mat4* local, RectFrame* frame) const {
    // Root first: each node is placed in its parent's frame.
    constexpr size_t InlineDepth = 48;
    const Node* inlineChain[InlineDepth];
    std::vector<const Node*> deepChain;
    size_t depth = 0;
    for (const Node* n = this; n; n = n->m_parent) {
        if (depth < InlineDepth)
            inlineChain[depth] = n;
        else {
            // The chain must be contiguous, so the first node past the inline array copies all 48
            // earlier entries over before it is added; shallower trees need no heap allocation.
            if (deepChain.empty()) deepChain.assign(inlineChain, inlineChain + InlineDepth);
            deepChain.push_back(n);
        }
        ++depth;
    }
    const Node* const* chain = deepChain.empty() ? inlineChain : deepChain.data();
    bool canvasAbove = false;
    RectFrame parentFrame, own;
    Mat4 acc, m;
    // The chain was gathered from this node upwards, so it is walked from its last entry, the
    // root, down to entry 0. When the loop ends, m and own are this node's own values.
    for (size_t i = depth; i-- > 0;) {
        m = chain[i]->PlaceIn(i + 1 == depth ? nullptr : &parentFrame, canvasAbove, own);
        acc = i + 1 == depth ? m : acc * m;
        parentFrame = own;
    }
    if (world) *world = acc;
    if (local) *local = m;
    if (frame) *frame = own;
}

Mat4 Node::LocalMatrix() const {
    Mat4 local;
    Resolve(nullptr, &local, nullptr);
    return local;
}

Mat4 Node::WorldMatrix() const {
    Mat4 world;
    Resolve(&world, nullptr, nullptr);
    return world;
}

RectFrame Node::Frame() const {
    RectFrame frame;
    Resolve(nullptr, nullptr, &frame);
    return frame;
}

void Node::SetWorldPosition(Vec3 p) {
    if (!m_parent) {
        m_localPosition = p;
        return;
    }
    // The anchors' shift (and a canvas's scale) stay as they are: only the offset moves.
    Mat4 world, local;
    Resolve(&world, &local, nullptr);
    const Vec3 placedOrigin = local.Translation();
    const Vec3 wanted = m_parent->WorldMatrix().Inverse().TransformPoint(p);
    // Shifts by the difference instead of assigning. With a local position of 10 and an anchor
    // shift of 30, the placed origin is 40; to reach 55 in the parent's space the local position
    // becomes 25.
    m_localPosition = m_localPosition + (wanted - placedOrigin);
}

Node* Node::AddChild(std::unique_ptr<Node> child) {
    if (!child) return nullptr;
    assert(!child->m_parent && "AddChild takes a detached node; use SetParent to move one");
    Node* raw = child.get();
    raw->m_parent = this;
    m_children.push_back(std::move(child));
    // A child added to a node being destroyed stays dormant. Otherwise the whole subtree gets its
    // engine before any component wakes, so hooks can use it on every node.
    if (m_engine && !m_destroyQueued) {
        raw->SetEngineRecursive(m_engine);
        m_engine->WakeTree(*raw);
    }
    return raw;
}

void Node::SetParent(Node* newParent) {
    // A node without a parent is not moved: there is no child list to take its ownership from.
    if (!m_parent || !newParent || newParent == m_parent) return;
    // Moving under itself or a descendant would cut the branch off as a loop that owns itself.
    for (const Node* n = newParent; n; n = n->m_parent)
        if (n == this) {
            std::fprintf(stderr, "engine: SetParent refused: '%s' cannot move under its own descendant\n",
                         m_name.c_str());
            return;
        }
    // Read before the move, since the answer depends on the ancestors.
    const bool wasActive = ActiveInHierarchy();
    auto& siblings = m_parent->m_children;
    std::unique_ptr<Node> self;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
        if (it->get() == this) {
            // Ownership is taken before the erase; erasing a slot that still held the node would
            // delete it.
            self = std::move(*it);
            siblings.erase(it);
            break;
        }
    m_parent = newParent;
    newParent->m_children.push_back(std::move(self));
    if (newParent->m_engine && !m_engine) {
        SetEngineRecursive(newParent->m_engine);
        newParent->m_engine->WakeTree(*this);
    } else if (m_engine && wasActive != ActiveInHierarchy()) {
        // Sync every component below: activity changed with the new parent.
        std::vector<Component*> comps;
        // Inactive nodes are included because, after a move to an inactive parent, the components
        // to disable sit in nodes that now count as inactive.
        GetComponentsInChildren(comps, true);
        for (auto* c : comps) c->SyncEnabled();
    }
}

size_t Node::SiblingIndex() const {
    if (!m_parent) return 0;
    for (size_t i = 0; i < m_parent->m_children.size(); ++i)
        if (m_parent->m_children[i].get() == this) return i;
    return 0;
}

void Node::SetSiblingIndex(size_t index) {
    if (!m_parent) return;
    auto& v = m_parent->m_children;
    const size_t from = SiblingIndex();
    // The index is the final position, counted after the node is taken out. In A, B, C, moving A
    // to 2 leaves B, C and inserts at the end: B, C, A.
    index = std::min(index, v.size() - 1);
    auto self = std::move(v[from]);
    v.erase(v.begin() + long(from));
    v.insert(v.begin() + long(index), std::move(self));
}

void Node::SetAsLastSibling() {
    if (m_parent) SetSiblingIndex(m_parent->m_children.size() - 1);
}

Node* Node::Find(std::string_view path) const {
    const Node* n = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        // The first live child with the name wins, and the search does not come back to try a
        // later namesake. An empty path returns this node.
        for (auto& ch : n->m_children)
            if (ch->m_name == part && ch->IsAlive()) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        n = next;
        // Needed on the last name: npos + 1 wraps to 0, so nothing would be removed and the same
        // name would be sought again one level down.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Node*>(n);
}

std::string Node::Path() const {
    // The root adds no name, so paths start at its children and suit a Find called on the root.
    if (!m_parent) return {};
    std::string parent = m_parent->Path();
    return parent.empty() ? m_name : parent + "/" + m_name;
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->m_activeSelf) return false;
    return true;
}

void Node::SetActive(bool active) {
    if (m_activeSelf == active) return;
    // Set before the hooks run, so SyncEnabled sees the new state.
    m_activeSelf = active;
    if (!m_engine) return;
    if (m_parent && !m_parent->ActiveInHierarchy()) return;  // nothing below changes state
    // Visit by index: hooks may add children or components as we go.
    std::vector<Node*> stack{this};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        for (size_t i = 0; i < n->m_components.size(); ++i) n->m_components[i]->SyncEnabled();
        // This node is exempt: when it has just been switched off, its flag is false but its
        // subtree still has to be disabled.
        if (!n->m_activeSelf && n != this) continue;  // its subtree already sits disabled
        // Pushed in reverse so that the first child is popped first, which keeps the visit in
        // sibling order.
        for (size_t i = n->m_children.size(); i-- > 0;) stack.push_back(n->m_children[i].get());
    }
}

void Node::AttachComponent(std::unique_ptr<Component> c) {
    c->m_node = this;
    Component* raw = c.get();
    m_components.push_back(std::move(c));
    // A live node wakes the component now, Awake before enabling. On a dormant one it waits until
    // the tree is attached to a live parent.
    if (m_engine && !m_destroyQueued) {
        raw->m_awoken = true;
        m_engine->Register(raw);
        raw->Awake();
        raw->SyncEnabled();
    }
}

// Defined here because the templates in Node.h see Component only as a forward declaration.
bool Node::IsComponentAlive(const Component* c) { return c->IsAlive(); }

void Node::SetEngineRecursive(Engine* engine) {
    m_engine = engine;
    for (auto& ch : m_children) ch->SetEngineRecursive(engine);
}

void Node::MarkDeadRecursive() {
    MarkDead();
    // Keeps AddChild and AttachComponent from waking anything added to this node from now on.
    // Memory is not released here.
    m_destroyQueued = true;
    for (auto& c : m_components) c->MarkDead();
    for (auto& ch : m_children) ch->MarkDeadRecursive();
}

void Node::Destroy() {
    if (m_engine)
        m_engine->Destroy(this);
    else
        MarkDeadRecursive();  // dormant: nothing woke, nothing to tell
}

} // namespace engine
