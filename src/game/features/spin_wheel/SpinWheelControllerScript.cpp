/*
 * Draws a result, turns the wheel to it and hands over the reward. A paid spin goes out through
 * the BuySpin event and returns through SuccessfullyBuy, while an advertisement spin enters the
 * callback overload of StartSpin directly; both then share RotateWheel. From the draw until the
 * wheel settles, m_pending holds the reward, so it is either presented on completion or paid by
 * CancelSpin. The sectors must be in spinWheelItem before Start, which derives their count and
 * angle.
 */
#include "game/features/spin_wheel/SpinWheelControllerScript.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/features/spin_wheel/SpinWheelAngles.h"
#include "game/features/spin_wheel/SpinWheelItemScript.h"
#include "game/features/spin_wheel/SpinWheelManagerScript.h"
#include "game/features/spin_wheel/SpinWheelPointerScript.h"

#include <algorithm>
#include <cmath>

namespace game {

EventClass* SpinWheelControllerScript::Events() {
    return SpinWheelManagerScript::Instance ? &SpinWheelManagerScript::Instance->eventClass : nullptr;
}

void SpinWheelControllerScript::Start() {
    sectorsCount = int32_t(spinWheelItem.size());
    if (sectorsCount > 0) sectorAngleDeg = 360.f / float(sectorsCount);
    ResetPointer();
    UpdateRand();
    SpinWheelButtonStatus();
}

void SpinWheelControllerScript::Update() {
    // The draw is left alone during a spin; StartSpin has already copied it into nextSector.
    if (!IsSpinning()) UpdateRand();
}

void SpinWheelControllerScript::UpdateRand() {
    // The lower limit of 1 keeps the range from being empty on a wheel without sectors.
    rand = GetEngine().GetRandom().Range(0, std::max(sectorsCount, 1));
}

void SpinWheelControllerScript::SpinWheelItemDataSet(std::string icon, std::string rewardtitle, int32_t reward,
                                                     std::function<void(int32_t)> rewardcallback) {
    // Rewards beyond the last sector are dropped. The counter moves on with each accepted call, so
    // the order of calls decides which sector gets which reward.
    if (SpinWheelItemCounter < 0 || size_t(SpinWheelItemCounter) >= spinWheelItem.size()) return;
    spinWheelItem[size_t(SpinWheelItemCounter)]->DataSet(std::move(icon), std::move(rewardtitle), reward,
                                                         std::move(rewardcallback));
    ++SpinWheelItemCounter;
}

void SpinWheelControllerScript::StartSpin() {
    // A paid spin while the wheel turns would be charged and then ignored.
    if (IsSpinning()) return;
    AllspinWheelItemHighlightDisable();
    engine::Ref<SpinWheelControllerScript> self(this);
    if (EventClass* events = Events()) {
        // The answer may arrive after the popup is gone, so both callbacks go through a Ref.
        // Success is what starts the wheel; a refusal leaves it at rest with its buttons enabled.
        events->BuySpin([self] { if (auto* s = self.Get()) s->SuccessfullyBuy(); },
                        [self] { if (auto* s = self.Get()) s->FailedBuy(); });
        events->ButtonClickSoundPlay();
    }
}

void SpinWheelControllerScript::WatchAdStartSpin() {
    AllspinWheelItemHighlightDisable();
    StartSpin(std::function<void()>{});
}

void SpinWheelControllerScript::StartSpin(std::function<void()> completeCallBack) {
    if (IsSpinning() || sectorsCount <= 0) return;
    nextSector = rand;
    if (size_t(nextSector) < spinWheelItem.size()) {
        const SpinWheelItemScript* item = spinWheelItem[size_t(nextSector)];
        // Copied before the wheel moves, so that CancelSpin can pay the drawn reward without
        // consulting the sector items, which may already be gone.
        m_pending = ShowReward(item->Reward, item->RewardImage ? item->RewardImage->sprite : "", item->RewardCallBack);
    }
    // Stays off until the completion below, so the popup can't be closed or another spin requested
    // from these buttons while the wheel turns.
    SetButtons(false);
    if (EventClass* events = Events()) events->SpinStart();
    engine::Ref<SpinWheelControllerScript> self(this);
    RotateWheel([self, completeCallBack = std::move(completeCallBack)] {
        SpinWheelControllerScript* s = self.Get();
        if (!s) return;
        // Cleared before CheckResult hands the same reward to the presentation; if it were still
        // set, destroying the wheel later would pay it a second time.
        s->m_pending.reset();
        s->CheckResult();
        s->SetButtons(true);
        if (EventClass* events = s->Events()) events->SpinStop();
        if (s->resultEvent) s->resultEvent();
        if (completeCallBack) completeCallBack();
    });
}

float SpinWheelControllerScript::GetAngleToNextSector(int32_t nextOrderPosition) {
    rotDirF = spinDir == SpinDir::ClockWise ? -1.f : 1.f;
    return spin_wheel::AngleToNextSector(currSector, nextOrderPosition, int32_t(spinWheelItem.size()),
                                         sectorAngleDeg, rotDirF);
}

// Runs at the start of each rotation, so settings changed between spins are brought into range
// before they are used.
void SpinWheelControllerScript::Validate() {
    inRotTime = std::clamp(inRotTime, 0.f, 1.f);
    inRotAngle = std::clamp(inRotAngle, 0.f, 10.f);
    mainRotTime = std::max(mainRotTime, 0.1f);
    outRotTime = std::clamp(outRotTime, 0.f, 1.f);
    outRotAngle = std::clamp(outRotAngle, 0.f, 10.f);
    spinStartDelay = std::max(spinStartDelay, 0.f);
    spinSpeedMultiplier = std::max(spinSpeedMultiplier, 1);
}

void SpinWheelControllerScript::Turn(float degrees) {
    if (!SpinWheel) return;
    engine::Vec3 e = SpinWheel->LocalEulerAngles();
    e.z += degrees;
    SpinWheel->SetLocalEulerAngles(e);
}

float SpinWheelControllerScript::WheelAngle() const {
    return SpinWheel ? SpinWheel->LocalEulerAngles().z : 0.f;
}

// Runs delay, back-swing, main spin and settle-back in sequence, each step starting the next
// through done. The extra angles cancel out: with 8 sectors, direction +1 and the default
// settings, going from sector 6 to 1 turns -5, then 135 + 360 + 5 + 5 = 505, then -5, which is 495
// in total, or one whole turn plus 135 degrees.
void SpinWheelControllerScript::RotateWheel(std::function<void()> completion) {
    rotDirF = spinDir == SpinDir::ClockWise ? -1.f : 1.f;
    Validate();
    m_spin = engine::StepSequence(GetEngine().Tweens(), this);
    // Each step turns the wheel by the change of its value since the previous frame.
    auto deltaTurn = [this](float factor) {
        // The closure keeps its own last value and adds only the difference, so each step
        // continues from wherever the previous one left the wheel.
        return [this, factor, last = 0.f](float v) mutable {
            Turn(factor * (v - last));
            last = v;
        };
    };
    m_spin.AppendDelay(spinStartDelay)
        .Append([this, deltaTurn](const engine::StepSequence::Done& done) {
            m_spin.Value(0, inRotAngle, inRotTime, deltaTurn(-rotDirF)).SetEase(engine::Ease::Linear).OnComplete(done);
        })
        .Append([this](const engine::StepSequence::Done& done) {
            if (pointerAnimator) pointerAnimator->animationEnabled = true;
            // Measured from currSector, which still names the sector of the previous result at
            // this point.
            const float angleZ = GetAngleToNextSector(nextSector) + 360.f * float(spinSpeedMultiplier);
            m_spin
                .Value(0, -(angleZ + outRotAngle + inRotAngle), mainRotTime,
                       [this, last = 0.f](float v) mutable {
                           // The value runs from 0 down to a negative total, so the minus sign
                           // makes the turn follow rotDirF. The result is degrees for this frame,
                           // not per second, which is the unit the pointer expects; it gets the
                           // magnitude because it counts pegs in either direction.
                           angleSpeed = -(v - last) * rotDirF;
                           last = v;
                           Turn(angleSpeed);
                           if (pointerAnimator) pointerAnimator->speed = std::fabs(angleSpeed);
                       })
                .SetEase(mainRotEase)
                .OnComplete([this, done] {
                    // The pointer stops ticking here, so the short settle-back makes no peg
                    // sounds.
                    ResetPointer();
                    done();
                });
        })
        .Append([this, deltaTurn](const engine::StepSequence::Done& done) {
            m_spin.Value(0, outRotAngle, outRotTime, deltaTurn(-rotDirF))
                .SetEase(engine::Ease::Linear)
                .OnComplete([this, done] {
                    if (pointerAnimator) pointerAnimator->ResetRotation();
                    // Updated only once the wheel rests: CheckResult picks the winning item by it,
                    // and the next spin measures its turn from it.
                    currSector = nextSector;
                    done();
                });
        })
        .OnEnd(std::move(completion))
        .Play();
}

void SpinWheelControllerScript::CheckResult() {
    if (currSector >= 0 && size_t(currSector) < spinWheelItem.size()) spinWheelItem[size_t(currSector)]->PlayHit();
}

void SpinWheelControllerScript::AllspinWheelItemHighlightDisable() {
    if (EventClass* events = Events()) events->ButtonClickSoundPlay();
    for (SpinWheelItemScript* item : spinWheelItem)
        item->HighlightObjectDisable();
}

void SpinWheelControllerScript::SpinWheelButtonStatus() {
    SetButtons(true);
}

void SpinWheelControllerScript::SetButtons(bool interactable) {
    for (engine::Button* b : {spinButton, closeButton, WatchAdSpinButton})
        if (b) b->interactable = interactable;
}

void SpinWheelControllerScript::ResetPointer() {
    if (!pointerAnimator) return;
    pointerAnimator->animationEnabled = false;
    pointerAnimator->speed = 0;
    pointerAnimator->ResetRotation();
}

void SpinWheelControllerScript::CancelSpin() {
    // The sequence is cancelled first so that its completion can't present the reward paid below.
    // With no spin under way m_pending is empty, and calling this again pays nothing.
    m_spin.Cancel();
    ResetPointer();
    // The spin was paid for (gems or an advertisement) and its result drawn before the
    // wheel moved: a wheel taken away mid-spin still pays it, without the presentation.
    if (m_pending && m_pending->RewardCallBack) m_pending->RewardCallBack(m_pending->Reward);
    m_pending.reset();
}

} // namespace game
