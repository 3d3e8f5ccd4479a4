#pragma once
#include "engine/tween/Ease.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What a curve drives on its target node.
enum class AnimProperty : uint8_t {
    PositionX, // local position, world units (layout units inside a canvas)
    PositionY,
    RotationZ, // local Euler z, degrees
    ScaleX,    // local scale
    ScaleY,
    Scale, // local scale on all three axes at once
    Alpha, // 0..1: a SpriteRenderer's or interface graphic's colour alpha, else a canvas
           // group's alpha (see Animator::alphaSetter)
};

// One key: the value at `time` seconds. `ease` shapes the segment from this key to the
// next (Linear by default); it has no effect on the last key.
struct Keyframe {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;
};

// A key-framed value over a state's time. Keys must be in ascending time (AddState sorts
// them). Before the first key the value is the first key's, after the last the last's.
struct AnimationCurve {
    AnimProperty property = AnimProperty::Scale;
    std::vector<Keyframe> keys;
    // The node the curve drives, as a path below the animator's node ("Arm/Hand"); ""
    // (the default) drives the animator's own node. A missing node is skipped.
    std::string path;

    // The value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;
    // The time of the last key; 0 without keys.
    float EndTime() const { return keys.empty() ? 0.f : keys.back().time; }
};

} // namespace engine
