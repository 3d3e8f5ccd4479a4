#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Base of everything a canvas draws from a node's rectangle (images, text labels).
// Drawn only under an enabled Canvas, while enabled and its node active, in tree order.
class Graphic : public Component {
public:
    // Multiplied with the sprite (alpha included); canvas groups multiply the alpha further.
    Color color = Color::White();
    // Ray casts (button presses, "is the pointer over the interface") hit this element's
    // rectangle; its alpha does not matter, so a clear image blocks the pointer.
    bool raycastTarget = true;

    // A multiplier applied on top of `color` when drawn; a Button sets it on its target
    // graphic for its pressed and disabled looks. White when no button drives it.
    Color Tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }
    // color x tint, channel by channel.
    Color DrawColor() const {
        return {color.r * m_tint.r, color.g * m_tint.g, color.b * m_tint.b, color.a * m_tint.a};
    }

private:
    Color m_tint = Color::White();
};

} // namespace engine
