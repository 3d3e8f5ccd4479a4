#pragma once
#include <cstdint>

namespace engine {

class Component;

// What a component is to the canvas walk, worked out once per component type: the walk
// meets every component of every interface node each frame, and a cached answer costs
// far less than trying each cast in turn.
struct UiRoles {
    enum : uint16_t {
        Canvas = 1 << 0,
        CanvasGroup = 1 << 1,
        ScrollView = 1 << 2,
        RectMask = 1 << 3,
        Graphic = 1 << 4,
        Image = 1 << 5,
        Text = 1 << 6,
        CanvasDrawable = 1 << 7,
    };
    // The roles of `c`'s dynamic type (0 for a component the interface ignores).
    static uint16_t Of(const Component& c);
};

} // namespace engine
