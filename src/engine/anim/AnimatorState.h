#pragma once
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

// A named call at a moment of a state: the animator runs every listener added under
// `function` when its playhead passes `time` (once per pass of the state).
struct AnimationEvent {
    float time = 0;
    std::string function;
};

// One state of an animator: curves played together over `Length()` seconds.
struct AnimatorState {
    std::string name;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;
    // Loop forever (true) or stop at the end, holding the last pose (false, the default).
    bool loop = false;
    // Multiplies the animator's speed for this state. Default 1.
    float speed = 1;
    // Seconds; 0 (the default) means the latest key or event time.
    float length = 0;

    float Length() const {
        if (length > 0) return length;
        float end = 0;
        for (const auto& c : curves)
            end = std::max(end, c.EndTime());
        for (const auto& e : events)
            end = std::max(end, e.time);
        return end;
    }
};

} // namespace engine
