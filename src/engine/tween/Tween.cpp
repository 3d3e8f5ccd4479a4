/*
 * Forwards calls on a handle to the tween's slot in the manager, looked up afresh through Find
 * each time. A default-made handle has no manager, and Find gives null once the tween has ended,
 * so in both cases a setter changes nothing and still returns *this for chaining. The slot's
 * address is not kept between calls, because the slot may later hold another tween.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

namespace engine {

Tween& Tween::SetDelay(float seconds) {
    // delayLeft is read only until the tween starts, so a later call is ignored.
    if (auto* d = m_manager ? m_manager->Find(*this) : nullptr; d && !d->started)
        d->delayLeft = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* d = m_manager ? m_manager->Find(*this) : nullptr)
        d->ease = IsValidEase(static_cast<int>(ease)) ? ease : Ease::Linear;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* d = m_manager ? m_manager->Find(*this) : nullptr) {
        // 0 and -5 both become 1, while -1 and 3 are kept.
        d->loops = loops == -1 ? -1 : (loops < 1 ? 1 : loops);
        d->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto* d = m_manager ? m_manager->Find(*this) : nullptr) d->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (auto* d = m_manager ? m_manager->Find(*this) : nullptr) {
        // Retarget moves the slot between the per-target lists, and targetLife feeds the liveness
        // test; the two must change together.
        m_manager->Retarget(m_index, target);
        d->targetLife = target.LifeToken().lock();
    }
    return *this;
}

Tween& Tween::SetLink(const std::weak_ptr<Object::Life>& token) {
    if (auto* d = m_manager ? m_manager->Find(*this) : nullptr) {
        d->linkLife = token.lock();
        // A token already gone: the tween must not run at all.
        if (!d->linkLife) d->linkLife = std::make_shared<Object::Life>(Object::Life{false});
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* d = m_manager ? m_manager->Find(*this) : nullptr) d->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto* d = m_manager ? m_manager->Find(*this) : nullptr) d->onUpdate = std::move(callback);
    return *this;
}

void Tween::Pause() {
    if (auto* d = m_manager ? m_manager->Find(*this) : nullptr) d->paused = true;
}

void Tween::Play() {
    if (auto* d = m_manager ? m_manager->Find(*this) : nullptr) d->paused = false;
}

void Tween::Kill(bool complete) {
    auto* d = m_manager ? m_manager->Find(*this) : nullptr;
    if (!d) return;
    // With a dead target or link, `complete` is ignored: the setter could reach a destroyed
    // object.
    if (complete && TweenManager::TargetAlive(*d))
        m_manager->CompleteNow(*d);
    else
        m_manager->End(*d);
}

bool Tween::IsActive() const {
    return m_manager && m_manager->Find(*this) != nullptr;
}

bool Tween::IsPlaying() const {
    const auto* d = m_manager ? m_manager->Find(*this) : nullptr;
    // Also true while the delay is still counting down.
    return d && !d->paused;
}

} // namespace engine
