#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// The light sweep's material: a highlight band (an image on this node) under a parent
// that clips it (a RectMask over the button). Its main texture offset is the band's place
// across the parent, in parent widths and heights: offset 0 centres it, and like a texture
// offset it moves the picture the other way, so a larger x puts it further left. A band at
// most 0.4 parent wide is wholly outside at 0.7 and at -0.7, the two ends of a sweep.
class SweepMaterial : public engine::Component {
public:
    engine::Vec2 MainTextureOffset() const { return m_offset; }
    void SetMainTextureOffset(engine::Vec2 offset) {
        m_offset = offset;
        const engine::Node* area = node().Parent();
        const engine::Vec2 span = area ? area->size : node().size;
        node().SetLocalPosition({-offset.x * span.x, -offset.y * span.y, 0});
    }

private:
    engine::Vec2 m_offset{};
};

} // namespace game
