/*
 * Answers point and ray queries by gathering matching colliders from the node trees and testing
 * each in turn. Collect walks the active scene and then the persistent root, recording sorting
 * order and visit order, and Above ranks two candidates by these. The queries differ in what they
 * keep: a sorted list, the topmost hit, or the nearest hit with Above breaking ties. Nothing is
 * cached between calls.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace engine {

namespace {

struct Candidate {
    Collider2D* collider;
    int sortingOrder;
    size_t treeIndex;
};

void Collect(const Node& node, uint32_t layerMask, std::vector<Candidate>& out, size_t& treeIndex) {
    // An inactive node cuts off its whole subtree.
    if (!node.ActiveSelf()) return;
    for (const auto& c : node.Components()) {
        auto* col = dynamic_cast<Collider2D*>(c.get());
        // A collider whose layer is outside 0..31 has a mask of 0, so it is never selected, even
        // by AllLayers.
        if (!col || !col->IsActiveAndEnabled() || !(col->LayerMask() & layerMask)) continue;
        const auto* sprite = node.GetComponent<SpriteRenderer>();
        // The index grows across both trees and for each collider on a node, so no two candidates
        // share one and Above can always separate them.
        out.push_back({col, sprite ? sprite->sortingOrder : 0, treeIndex++});
    }
    for (const auto& child : node.Children())
        Collect(*child, layerMask, out, treeIndex);
}

std::vector<Candidate> Candidates(Engine& engine, uint32_t layerMask) {
    std::vector<Candidate> out;
    size_t treeIndex = 0;
    // Visiting the scene first gives persistent colliders higher indices, so they win at equal
    // sorting order.
    if (Scene* scene = engine.Scenes().ActiveScene()) Collect(scene->Root(), layerMask, out, treeIndex);
    Collect(engine.PersistentRoot(), layerMask, out, treeIndex);
    return out;
}

// True when `a` is drawn above `b`.
bool Above(const Candidate& a, const Candidate& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.treeIndex > b.treeIndex;
}

} // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Engine& engine, Vec2 worldPoint, uint32_t layerMask) {
    auto candidates = Candidates(engine, layerMask);
    std::erase_if(candidates, [&](const Candidate& c) { return !c.collider->OverlapPoint(worldPoint); });
    std::sort(candidates.begin(), candidates.end(), Above);
    std::vector<Collider2D*> out;
    out.reserve(candidates.size());
    for (const auto& c : candidates)
        out.push_back(c.collider);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Engine& engine, Vec2 worldPoint, uint32_t layerMask) {
    const Candidate* best = nullptr;
    // Must outlive best, which points into this vector.
    const auto candidates = Candidates(engine, layerMask);
    for (const auto& c : candidates)
        if (c.collider->OverlapPoint(worldPoint) && (!best || Above(c, *best))) best = &c;
    return best ? best->collider : nullptr;
}

RaycastHit2D Physics2D::Raycast(Engine& engine, Vec2 origin, Vec2 direction, float distance,
                                uint32_t layerMask) {
    const float len = direction.Length();
    // A zero direction stays zero, so Collider2D::Raycast can report just the colliders containing
    // the origin.
    const Vec2 dir = len > 0 ? direction / len : Vec2{};
    const float maxDistance = std::max(distance, 0.f);
    RaycastHit2D hit;
    const Candidate* best = nullptr;
    const auto candidates = Candidates(engine, layerMask);
    for (const auto& c : candidates) {
        float t = 0;
        Vec2 normal;
        if (!c.collider->Raycast(origin, dir, maxDistance, t, normal)) continue;
        // Nearer wins, and an equal distance needs a higher rank: with a hit at 2, a candidate at
        // 3 is skipped and one at 2 replaces it only if drawn above. hit.distance means nothing
        // until best is set, hence that check first.
        if (best && (t > hit.distance || (t == hit.distance && !Above(c, *best)))) continue;
        best = &c;
        hit.collider = c.collider;
        hit.distance = t;
        hit.normal = normal;
        hit.point = origin + dir * t;
    }
    return hit;
}

} // namespace engine
