#pragma once
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class Engine;

// Owns and runs every tween of the engine (Engine::Tweens()).
//
// Units are seconds. A tween changes one value from its start (read when it starts,
// after its delay) to its end over `duration`, shaped by its ease, then sets exactly
// the end value and runs its completion callback. A tween bound to a target that is
// destroyed ends silently at its next step: the value is left where it was and no
// callback runs. Tweens advance in the order they were made. Callbacks may start,
// kill, pause or complete any tween, this one included. Main thread only.
//
//   auto& tweens = GetEngine().Tweens();
//   tweens.Scale(panel, Vec3::One(), 0.35f).SetEase(Ease::OutBack);
//   tweens.Fade(group, 0.f, 0.35f).OnComplete([this] { Close(); });
//   tweens.Value(0.f, 90.f, 1.f, [this](float v) { Turn(v); }).SetEase(Ease::InOutSine);
class TweenManager {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Advances every running tween; called once a frame by the engine after the
    // routines. Scaled tweens take `deltaTime`, unscaled ones `unscaledDeltaTime`.
    // Tweens made during this call take their first step in the next one.
    void Update(float deltaTime, float unscaledDeltaTime);
    // Ends every tween without callbacks.
    void KillAll();

    // --- node transforms (bound to the node) ---
    Tween LocalMove(Node& node, Vec3 to, float duration);
    // World position; the node's parents are left alone.
    Tween Move(Node& node, Vec3 to, float duration);
    // Local scale.
    Tween Scale(Node& node, Vec3 to, float duration);
    // Local Euler angles in degrees, each axis interpolated on its own (no wrapping:
    // 0 to 720 turns twice).
    Tween LocalRotate(Node& node, Vec3 eulerTo, float duration);

    // --- interface graphics (bound to the graphic) ---
    // Alpha of anything with a public `float alpha` (canvas group) or else a public
    // `Color color` (image, text): 0..1.
    template <class G> Tween Fade(G& graphic, float to, float duration) {
        static_assert(std::is_base_of_v<Object, G>,
                      "Fade needs an engine object (its liveness binds the tween)");
        G* g = &graphic;
        if constexpr (requires(G & x) { x.alpha = 0.f; }) {
            return Create(
                &graphic,
                [g] {
                    return Vec3{g->alpha, 0, 0};
                },
                [g](Vec3 v) { g->alpha = v.x; }, Vec3{to, 0, 0}, duration);
        } else {
            return Create(
                &graphic,
                [g] {
                    return Vec3{g->color.a, 0, 0};
                },
                [g](Vec3 v) { g->color.a = v.x; }, Vec3{to, 0, 0}, duration);
        }
    }
    // `fillAmount` of an image: 0..1.
    template <class I> Tween Fill(I& image, float to, float duration) {
        static_assert(std::is_base_of_v<Object, I>,
                      "Fill needs an engine object (its liveness binds the tween)");
        I* im = &image;
        return Create(
            &image,
            [im] {
                return Vec3{im->fillAmount, 0, 0};
            },
            [im](Vec3 v) { im->fillAmount = v.x; }, Vec3{to, 0, 0}, duration);
    }

    // --- any value ---
    // Any float: `getter` is read once when the tween starts, `setter` gets every value.
    // Bound to nothing: SetTarget the object that owns the value.
    Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    // The per-frame value tweener: `onUpdate` gets every value from `from` to `to`, the
    // last one exactly `to` (its start value is fixed, not read). Bound to nothing:
    // SetTarget the owner.
    Tween Value(float from, float to, float duration, std::function<void(float)> onUpdate);
    // A tween that changes nothing and completes after `seconds` (its callback is the
    // point). Bound to nothing.
    Tween Delay(float seconds);

    // --- by target (tweens bound with SetTarget or made on the object) ---
    // Ends the target's tweens; with `complete`, each jumps to its end and calls back.
    // Returns how many ended.
    int Kill(const Object& target, bool complete = false);
    int Pause(const Object& target);
    int Play(const Object& target);
    // True while the live target has an active tween (paused ones count).
    bool IsTweening(const Object& target) const;

    // Tweens not yet finished or killed.
    size_t ActiveCount() const;

private:
    friend class Tween;
    friend class StepSequence;

    enum class SlotState : uint8_t { Free, Active, Ended };
    // One tween. Values are Vec3; float tweens use x.
    struct TweenData {
        std::function<Vec3()> get;     // null: the start value is fixed (`from`)
        std::function<void(Vec3)> set; // null: a bare delay
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
        std::shared_ptr<Object::Life> targetLife; // null: no target
        std::shared_ptr<Object::Life> linkLife;   // null: no link
        const Object* target = nullptr;
        uint32_t targetPos = 0; // where this slot stands in its target's list
        uint64_t sequence = 0;  // creation order, for the order a target's tweens end in
        Vec3 from{}, to{};
        double elapsed = 0;   // seconds into the current loop
        double delayLeft = 0; // seconds of delay still to wait
        float duration = 0;
        int loops = 1;    // -1: forever
        int64_t loop = 0; // index of the current loop
        uint32_t generation = 0;
        Ease ease = DefaultEase;
        LoopType loopType = LoopType::Restart;
        SlotState state = SlotState::Free;
        bool started = false;
        bool paused = false;
        bool unscaled = false;
    };

    Tween Create(const Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                 float duration);
    TweenData* Find(const Tween& handle);
    const TweenData* Find(const Tween& handle) const;
    static bool TargetAlive(const TweenData& d);
    void Step(TweenData& d, double dt);
    void Apply(TweenData& d);
    // Sets the end value and runs the callbacks (the tween ends).
    void Finish(TweenData& d);
    // Finish for a tween that may still be in its delay.
    void CompleteNow(TweenData& d);
    // Marks the tween ended: its handles go inert; the slot is freed by Compact.
    void End(TweenData& d);
    // Frees ended slots. Called only at the start and end of Update, where no tween
    // function is running and no loop walks m_active.
    void Compact();
    // Files the slot under its target (d.target), or takes it out of that list, so that
    // every call by target costs only that target's tweens.
    void BindTarget(uint32_t index);
    void UnbindTarget(uint32_t index);
    // The target's live tweens, in creation order.
    std::vector<uint32_t> ActiveFor(const Object& target) const;
    // Binds the slot to another target (Tween::SetTarget).
    void Retarget(uint32_t index, const Object& target);

    Engine& m_engine;
    std::deque<TweenData> m_slots;  // stable addresses: callbacks may add tweens mid-update
    std::vector<uint32_t> m_active; // slot indices in creation order (ended ones until Compact)
    std::vector<uint32_t> m_free;
    size_t m_activeCount = 0;
    uint64_t m_sequence = 0;
    std::unordered_map<const Object*, std::vector<uint32_t>> m_byTarget; // slot indices
};

} // namespace engine
