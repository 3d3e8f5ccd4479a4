/*
 * Composes a look's picture as a draw list without touching the scene: nodes are only read, and
 * each change of place or size goes into a matrix kept beside the sprite. The stage's sprites are
 * collected first, then the character's with an extra move, and both sets are sorted together
 * before they append their draws.
 */
#include "game/wardrobe/look_snapshot/LookPicture.h"

#include "engine/render/Camera.h"
#include "engine/render/CoverCameraView.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <vector>

namespace game::look_snapshot {

namespace {

// A sprite with its own matrix, since the character and covering backdrops need different ones
// from the rest. The pointer is borrowed from the scene and used only within one BuildLookPicture
// call.
struct Layer {
    const engine::SpriteRenderer* sprite;
    engine::Mat4 worldToFrame;
};

// An inactive root adds nothing; a disabled or inactive sprite below an active root is skipped one
// by one.
void Collect(const engine::Node& root, const engine::Mat4& worldToFrame, std::vector<Layer>& out) {
    if (!root.ActiveInHierarchy()) return;
    std::vector<engine::SpriteRenderer*> sprites;
    root.GetComponentsInChildren<engine::SpriteRenderer>(sprites);
    for (const engine::SpriteRenderer* s : sprites) {
        if (!s->IsActiveAndEnabled()) continue;
        engine::Mat4 m = worldToFrame;
        // A covering backdrop is drawn at its own size: undo the scale the screen gave it.
        if (const engine::Node* node = s->GetNode(); node->GetComponent<engine::CoverCameraView>()) {
            const engine::Vec3 scale = node->LocalScale();
            // A zero on any axis has no reciprocal, so such a node keeps the plain matrix.
            if (scale.x != 0 && scale.y != 0 && scale.z != 0) {
                const engine::Mat4 world = node->WorldMatrix();
                // Read from the right: go back to the node's own space, divide by its scale, then
                // return to the world. A backdrop scaled to 1.25 is multiplied by 0.8 and so comes
                // out at 1, with its position and rotation kept.
                m = m * world * engine::Mat4::Scale({1 / scale.x, 1 / scale.y, 1 / scale.z}) * world.Inverse();
            }
        }
        out.push_back({s, m});
    }
}

} // namespace

engine::DrawList BuildLookPicture(const engine::Camera& camera, const engine::Node& stage,
                                  const engine::Node& character, engine::Vec3 standAt) {
    engine::DrawList list;
    list.clearColor = camera.backgroundColor;
    const engine::Mat4 worldToLayout = camera.WorldToLayoutMatrix();

    std::vector<Layer> layers;
    Collect(stage, worldToLayout, layers);
    // Moves the character from where it is to where it stands, in its parent's space.
    const engine::Node* parent = character.Parent();
    const engine::Mat4 parentWorld = parent ? parent->WorldMatrix() : engine::Mat4::Identity();
    const engine::Vec3 shift = standAt - character.LocalPosition();
    // The shift is in the parent's units, so it is applied between leaving and re-entering the
    // parent's space. A character at x 300 that should stand at x 0 gets a shift of -300, whatever
    // the parent's own place or scale.
    const engine::Mat4 move = parentWorld * engine::Mat4::Translation(shift) * parentWorld.Inverse();
    Collect(character, worldToLayout * move, layers);

    // The sort must be stable: on equal orders the stage's sprites, collected first, stay ahead of
    // the character's.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        return a.sprite->sortingOrder < b.sprite->sortingOrder;
    });
    for (const Layer& layer : layers)
        layer.sprite->AppendDraw(layer.worldToFrame, list);
    return list;
}

} // namespace game::look_snapshot
