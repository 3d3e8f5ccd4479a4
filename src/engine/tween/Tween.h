#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class TweenManager;

// How a tween with more than one loop repeats: Restart jumps back to the start value
// and plays forward again; Yoyo plays every second loop backwards (time mirrored, so
// the ease curve is mirrored too).
enum class LoopType { Restart, Yoyo };

// A handle to a tween owned by the TweenManager. Cheap to copy and safe to keep: once
// the tween has finished or been killed the handle is inert (setters do nothing,
// IsActive() is false), even if the manager reuses the tween's slot.
//
// Defaults of a new tween: no delay, out-quad ease, one loop, scaled time, playing.
// Set these right after creating the tween, in the same frame: the start value is read
// when the tween starts (after its delay) at its first step, in the tween phase of the
// frame (a tween made before that phase takes its first step in the same frame; one
// made inside a tween callback takes it in the next frame).
class Tween {
public:
    Tween() = default;

    // Seconds to wait before starting (counted once, not between loops; in the tween's
    // own time, scaled or unscaled). Default 0.
    Tween& SetDelay(float seconds);
    // Default out-quad.
    Tween& SetEase(Ease ease);
    // Number of loops (1 = play once, the default); -1 loops forever. Any other value
    // below 1 means once. A finished Yoyo tween with an even count lands on its start.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: advance with real (unscaled) time, so it runs under a time scale of 0.
    Tween& SetUnscaled(bool unscaled = true);
    // Binds the tween to `target`: Kill/Pause/Play/IsTweening by target find it, and it
    // ends silently (no callback) once the target is destroyed. Move, scale, fade and
    // fill tweens are bound to the object they change; To, Value and Delay to nothing.
    Tween& SetTarget(const Object& target);
    // Also ends the tween silently once `token`'s object is gone (a second binding,
    // used by step sequences). Kill by target does not look at it.
    Tween& SetLink(const std::weak_ptr<Object::Life>& token);
    // Runs once after the last loop, after the end value is set (never for an infinite
    // tween, a killed one or one whose target is gone). Replaces an earlier callback.
    // It may start, kill or pause tweens, this one's target included.
    Tween& OnComplete(std::function<void()> callback);
    // Runs after every step that changed the value, the last one included.
    Tween& OnUpdate(std::function<void()> callback);

    void Pause();
    void Play();
    // Ends the tween. With `complete`, it first jumps to its end value and runs its
    // completion callback (an infinite tween jumps to the end of its current loop).
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    // Not yet finished or killed (paused counts as active).
    bool IsActive() const;
    bool IsPlaying() const;

private:
    friend class TweenManager;
    Tween(TweenManager* manager, uint32_t index, uint32_t generation)
        : m_manager(manager), m_index(index), m_generation(generation) {}

    TweenManager* m_manager = nullptr;
    uint32_t m_index = 0;
    uint32_t m_generation = 0;
};

} // namespace engine
