#pragma once

namespace engine {

// Frame timing. Scaled values follow `timeScale`; unscaled ones do not.
struct Time {
    float deltaTime = 0;           // scaled seconds of this frame
    float unscaledDeltaTime = 0;   // real seconds of this frame
    float timeScale = 1;           // 0 freezes scaled time (waits, fixed steps, scaled tweens)
    double time = 0;               // scaled seconds since start
    double unscaledTime = 0;       // real seconds since start
    long frameCount = 0;           // frames begun since start
    static constexpr float fixedDeltaTime = 0.02f;
    static constexpr float maximumDeltaTime = 1.0f / 3.0f; // cap on a frame's scaled time for fixed steps
    float fixedAccumulator = 0;    // scaled time not yet spent in fixed steps
};

} // namespace engine
