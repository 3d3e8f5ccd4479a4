/*
 * Runs the vote screen, where a tap on an option passes through VoteFunction, BoardIn, BoardOut
 * and VoteCounted, each step normally started by the end of the previous tween. The saved counter
 * rises only in VoteCounted, and the same comparisons, coins first and then gems, pick both the
 * bar the token flies to and the bar that grows. VoteAllowCheck and m_voteRunning together keep
 * votes from overlapping. Tween and advertisement callbacks hold a Ref and look the popup up
 * again, because it may be gone by then.
 */
#include "game/features/vote/VotePopup.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/economy/CurrencyManagerScript.h"
#include "game/features/FeatureServices.h"
#include "game/features/daily_reward/DailyRewardScript.h"
#include "game/features/tasks/TaskManagerScript.h"
#include "game/features/vote/VoteButtonScript.h"
#include "game/features/vote/VoteCharacterScript.h"
#include "game/features/vote/VoteShowScript.h"
#include "game/persistence/SaveTransaction.h"
#include "game/ui/SoundSlots.h"
#include "game/ui/PopupControllerScript.h"

namespace game {

// --- saved counters ---

void VotePopup::DataReset() {
    // The transaction stays open to the end of the function, so counters and claim flags change
    // together.
    SaveTransaction transaction;
    SetCashVoteCounter(0);
    SetCashRewardClaimCheck(false);
    SetGemsVoteCounter(0);
    SetGemsRewardClaimCheck(false);
}
void VotePopup::SetCashVoteCounter(int32_t newcount) {
    gameDataSave.SetGameDataSaveInt(CashVoteSaveString, newcount);
}
void VotePopup::SetCashRewardClaimCheck(bool status) {
    gameDataSave.SetGameDataSaveBool(CashRewardClaimSaveString, status);
}
void VotePopup::SetGemsVoteCounter(int32_t newcount) {
    gameDataSave.SetGameDataSaveInt(GemsVoteSaveString, newcount);
}
void VotePopup::SetGemsRewardClaimCheck(bool status) {
    gameDataSave.SetGameDataSaveBool(GemsRewardClaimSaveString, status);
}
int32_t VotePopup::GetCashVoteCounter() {
    return gameDataSave.GetGameDataSaveInt(CashVoteSaveString);
}
bool VotePopup::GetCashRewardClaimCheck() {
    return gameDataSave.GetGameDataSaveBool(CashRewardClaimSaveString);
}
int32_t VotePopup::GetGemsVoteCounter() {
    return gameDataSave.GetGameDataSaveInt(GemsVoteSaveString);
}
bool VotePopup::GetGemsRewardClaimCheck() {
    return gameDataSave.GetGameDataSaveBool(GemsRewardClaimSaveString);
}
bool VotePopup::CashCounterCompare() {
    // With an allowance of 5, counters 0 to 4 still take a vote and 5 means a full bar.
    return GetCashVoteCounter() < CashVoteAllow;
}
bool VotePopup::GemsCounterCompare() {
    return GetGemsVoteCounter() < GemsVoteAllow;
}

// --- the popup ---

void VotePopup::OnEnable() {
    // The status itself is not used; the signal only prompts a fresh read of the saved counters.
    m_buttonStatus = DailyRewardScript::ButtonStatusUpdate.Connect([this](bool status) { DataUpdate(status); });
}

void VotePopup::OnDisable() {
    // The listener captures the raw popup, so it must not stay connected past the enabled time;
    // OnEnable connects it again.
    m_buttonStatus.Release();
}

void VotePopup::PanelOpen() {
    auto& tweens = GetEngine().Tweens();
    if (BgPanel) {
        // The tween starts from the current value, so the panel has to be made transparent first;
        // the scale below is zeroed for the same reason.
        BgPanel->color.a = 0;
        tweens.Fade(*BgPanel, 1.f, FadeTime);
    }
    if (InnerPanel) {
        InnerPanel->SetLocalScale({0, 0, 0});
        tweens.Scale(*InnerPanel, engine::Vec3::One(), FadeTime).SetEase(engine::Ease::OutBack);
    }
    VoteCharacterScript::CharacterDataSet();
}

void VotePopup::Start() {
    if (CashMultiplierText) CashMultiplierText->text = std::to_string(CashMultiplier) + "X";
    if (GemsMultiplierText) GemsMultiplierText->text = std::to_string(GemsMultiplier) + "X";
    // The board waits off screen, hidden, between votes.
    if (VoteShowObject) {
        VoteShowObject->SetLocalPosition(DefaultPosition);
        VoteShowObject->SetActive(false);
    }
    engine::Ref<VotePopup> self(this);
    auto make = [this](const engine::TemplateBuilder& builder, engine::Node* parent) -> engine::Node* {
        // Without a builder or a parent nothing is made. Otherwise the parent takes ownership of
        // the new tree and the caller gets a plain pointer into it.
        if (!builder || !parent) return nullptr;
        std::unique_ptr<engine::Node> tree = builder(GetEngine());
        return tree ? parent->AddChild(std::move(tree)) : nullptr;
    };
    // The id is the option's place in voteData and also its count's place in VoteShowScripts.
    // BoardIn relies on the two matching, so each built count must carry a VoteShowScript, or
    // later counts would shift.
    for (int32_t id = 0; id < int32_t(voteData.size()); ++id) {
        if (engine::Node* made = make(VoteButton, VoteButtonSpawnParent))
            if (auto* button = made->GetComponent<VoteButtonScript>())
                button->SetData(id, voteData[size_t(id)].VoteIcon, [self](int32_t index, engine::Node* from) {
                    if (VotePopup* popup = self.Get()) popup->VoteFunction(index, from);
                });
        if (engine::Node* made = make(VoteShow, VoteShowSpawnParent))
            if (auto* count = made->GetComponent<VoteShowScript>()) VoteShowScripts.push_back(count);
    }
    // Shows the saved progress at once, before any vote or signal.
    DataUpdate();
}

void VotePopup::DataUpdate(bool /*tempstatus*/) {
    CashBarUpdate();
    GemsBarUpdate();
    VoteControlsUpdate();
}

void VotePopup::CashBarUpdate() {
    const int32_t votes = GetCashVoteCounter();
    // The allowance is the divisor and has to be above zero. With 3 of 5 votes the bar stands at
    // 0.6 and the claim buttons stay hidden; with 5 it is full and they show until the claim flag
    // is set.
    if (CashFillerBar) CashFillerBar->fillAmount = float(votes) / float(CashVoteAllow);
    if (CashClaimButtons) CashClaimButtons->SetActive(votes >= CashVoteAllow && !GetCashRewardClaimCheck());
}

void VotePopup::GemsBarUpdate() {
    const int32_t votes = GetGemsVoteCounter();
    if (GemsFillerBar) GemsFillerBar->fillAmount = float(votes) / float(GemsVoteAllow);
    if (GemsClaimButtons) GemsClaimButtons->SetActive(votes >= GemsVoteAllow && !GetGemsRewardClaimCheck());
}

void VotePopup::VoteControlsUpdate() {
    const bool bothFull = !CashCounterCompare() && !GemsCounterCompare();
    // The options disappear once both bars are full and come back at the first refresh that finds
    // room in either.
    if (VoteObject) VoteObject->SetActive(!bothFull);
    // A refresh from outside (the daily reward's signal) never lets a second vote start
    // while one is running.
    if (!bothFull && !m_voteRunning) VoteAllowCheck = true;
}

void VotePopup::VotePanelOpen() {
    engine::Ref<VotePopup> self(this);
    PopupControllerScript::FadeInOutPanelOpen([self] {
        VotePopup* popup = self.Get();
        if (!popup) return;
        if (popup->VoteMainPanel) popup->VoteMainPanel->SetActive(false);
        if (popup->VotePanel) popup->VotePanel->SetActive(true);
    });
    slots::PlayButtonSound();
}

void VotePopup::VoteFunction(int32_t voteindex, engine::Node* effectstartpoint) {
    // Checked before anything changes, so an ignored tap adds no task progress and starts no
    // effect.
    if (!VoteAllowCheck || voteindex < 0 || size_t(voteindex) >= voteData.size()) return;
    VoteAllowCheck = false;
    m_voteRunning = true;
    VoteCharacterScript::VoteParticlePlay(voteData[size_t(voteindex)].VoteIcon);
    // The task counts the vote at the tap, while the bar's counter waits for VoteCounted.
    TaskManagerScript::SetTaskVote(TaskManagerScript::GetTaskVote() + 1);
    engine::Random& random = GetEngine().GetRandom();
    // Every vote draws new made-up counts. The loop stops at the shorter list, so an option
    // without a count is passed over.
    for (size_t i = 0; i < voteData.size() && i < VoteShowScripts.size(); ++i)
        VoteShowScripts[i]->SetData(voteData[i].VoteIcon,
                                    random.Range(voteData[i].MinVoteValue, voteData[i].MaxVoteValue));
    engine::Node* target = CashCounterCompare() ? CashEffectTarget : GemsCounterCompare() ? GemsEffectTarget : nullptr;
    engine::Ref<VotePopup> self(this);
    auto arrive = [self, voteindex] {
        VotePopup* popup = self.Get();
        if (!popup) return;
        if (popup->EffectObject) popup->EffectObject->SetActive(false);
        popup->BoardIn(voteindex);
    };
    // With no token, target or starting point the flight is skipped, but the vote still goes on to
    // the board and is counted.
    if (!EffectObject || !target || !effectstartpoint) {
        arrive();
        return;
    }
    EffectObject->SetWorldPosition(effectstartpoint->WorldPosition());
    EffectObject->SetActive(true);
    GetEngine().Tweens().Move(*EffectObject, target->WorldPosition(), EffectTime).OnComplete(arrive);
}

void VotePopup::BoardIn(int32_t voteindex) {
    engine::Ref<VotePopup> self(this);
    // BoardOut uses the board without a null check, so a popup without one has to skip both slides
    // and count the vote here.
    if (!VoteShowObject) {
        VoteCounted();
        return;
    }
    VoteShowObject->SetActive(true);
    GetEngine()
        .Tweens()
        .LocalMove(*VoteShowObject, MovePosition, BoardTime)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, voteindex] {
            VotePopup* popup = self.Get();
            if (!popup) return;
            // This raises only the number shown on the board; the saved counter is a separate
            // value.
            if (size_t(voteindex) < popup->VoteShowScripts.size()) popup->VoteShowScripts[size_t(voteindex)]->VoteUpdate();
            popup->BoardOut();
        });
}

void VotePopup::BoardOut() {
    engine::Ref<VotePopup> self(this);
    // The board stays for 2 s before it leaves. The count's own animation takes 0.5 + 0.3 + 0.3 =
    // 1.1 s and so ends while the board is still in place.
    GetEngine()
        .Tweens()
        .LocalMove(*VoteShowObject, DefaultPosition, BoardTime)
        .SetEase(engine::Ease::InBack)
        .SetDelay(BoardStay)
        .OnComplete([self] {
            VotePopup* popup = self.Get();
            if (!popup) return;
            popup->VoteShowObject->SetActive(false);
            popup->VoteCounted();
        });
}

void VotePopup::VoteCounted() {
    // One vote fills one bar. At 4 of 5 coin votes this makes 5, and the next vote then goes to
    // the gem bar.
    if (CashCounterCompare()) {
        SetCashVoteCounter(GetCashVoteCounter() + 1);
        CashBarUpdate();
    } else if (GemsCounterCompare()) {
        SetGemsVoteCounter(GetGemsVoteCounter() + 1);
        GemsBarUpdate();
    }
    VoteCharacterScript::CharacterDataSet();
    // Must be cleared before the controls are updated: VoteControlsUpdate allows the next tap only
    // when no vote is running, so the other order would leave taps blocked.
    m_voteRunning = false;
    VoteControlsUpdate();
}

// --- claims: each full bar pays once a day ---

void VotePopup::CashClaimFunction() {
    slots::PlayButtonSound();
    PayCoins(CashReward);
}

void VotePopup::CashWatchAdFunction() {
    engine::Ref<VotePopup> self(this);
    features::OfferRewardedAd([self] {
        // The amount is worked out when the callback runs, for example 50 * 2 = 100 coins, and
        // PayCoins checks the bar and the flag again at that moment.
        if (VotePopup* popup = self.Get()) popup->PayCoins(popup->CashReward * popup->CashMultiplier);
    });
}

void VotePopup::GemsClaimFunction() {
    slots::PlayButtonSound();
    PayGems(GemsReward);
}

void VotePopup::GemsWatchAdFunction() {
    slots::PlayButtonSound();
    engine::Ref<VotePopup> self(this);
    features::OfferRewardedAd([self] {
        if (VotePopup* popup = self.Get()) popup->PayGems(popup->GemsReward * popup->GemsMultiplier);
    });
}

void VotePopup::PayCoins(int32_t amount) {
    // A second claim (a late advertisement after a plain claim) pays nothing.
    if (CashCounterCompare() || GetCashRewardClaimCheck()) return;
    SaveTransaction transaction; // the payout and its flag together
    CurrencyManagerScript::CoinRewardAddAnimation(amount);
    SetCashRewardClaimCheck(true);
    if (CashClaimButtons) CashClaimButtons->SetActive(false);
}

void VotePopup::PayGems(int32_t amount) {
    // Plain and doubled claims both end here, so whichever comes first sets the flag and the other
    // returns without paying.
    if (GemsCounterCompare() || GetGemsRewardClaimCheck()) return;
    SaveTransaction transaction;
    SetGemsRewardClaimCheck(true);
    CurrencyManagerScript::GemsRewardAddAnimation(amount);
    if (GemsClaimButtons) GemsClaimButtons->SetActive(false);
}

} // namespace game
