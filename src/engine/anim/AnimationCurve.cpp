/*
 * Turns a time into a curve's value, holding the end keys' values outside their range and easing
 * between neighbouring keys inside it.
 */
#include "engine/anim/AnimationCurve.h"

#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key after `time`; the segment starts one before it.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    // A numeric time now lies strictly between the first and last key, so both neighbours exist.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    return Lerp(a.value, b.value, EvaluateEase(a.ease, (time - a.time) / span));
}

} // namespace engine
