/*
 * Gathers the visible sprites and particle systems of the active scene and the persistent root
 * into one list, sorts it and lets each item append its own drawing through the main camera.
 * Collecting both kinds together is what allows them to interleave by sorting order.
 */
#include "engine/render/WorldPass.h"

#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Exactly one of the two pointers is set; the drawing loop picks the branch by testing sprite.
struct Item {
    int sortingOrder;
    const SpriteRenderer* sprite;
    const ParticleSystem* particles;
};

void Collect(const Node& node, bool underCanvas, std::vector<Item>& out) {
    // An inactive node ends the recursion, so its whole subtree is left out.
    if (!node.ActiveSelf()) return;
    // Canvases draw their own particle systems (even under a disabled canvas, which hides
    // them), but sprites in their trees still belong to the world.
    underCanvas = underCanvas || node.GetComponent<Canvas>() != nullptr;
    for (const auto& c : node.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get()))
            out.push_back({s->sortingOrder, s, nullptr});
        else if (auto* p = dynamic_cast<const ParticleSystem*>(c.get()); p && !underCanvas)
            out.push_back({p->sortingOrder, nullptr, p});
    }
    for (const auto& child : node.Children())
        Collect(*child, underCanvas, out);
}

} // namespace

void AppendWorldPass(Engine& engine, DrawList& out) {
    const Camera* camera = Camera::Main(engine);
    if (!camera) return;
    out.clearColor = camera->backgroundColor;
    std::vector<Item> items;
    if (Scene* scene = engine.Scenes().ActiveScene()) Collect(scene->Root(), false, items);
    Collect(engine.PersistentRoot(), false, items);
    // The sort must be stable: items with equal orders keep the order they were collected in,
    // which is tree order with the scene first.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.sortingOrder < b.sortingOrder; });
    const Mat4 worldToLayout = camera->WorldToLayoutMatrix();
    for (const auto& item : items) {
        if (item.sprite)
            item.sprite->AppendDraw(worldToLayout, out);
        else
            item.particles->AppendWorldDraw(worldToLayout, out);
    }
}

} // namespace engine
