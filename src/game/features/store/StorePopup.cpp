/*
 * Runs the store popup: fades it in and out, gives both offers their amounts and grants what they
 * pay. Start passes the amounts on, so they must be set on the popup before it runs.
 */
#include "game/features/store/StorePopup.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/features/RewardGrant.h"
#include "game/features/store/FreeStoreButtonScript.h"
#include "game/ui/SoundSlots.h"

namespace game {

void StorePopup::PanelAnimateFunction() {
    if (InnerCanvasGroup) {
        InnerCanvasGroup->alpha = 0;
        GetEngine().Tweens().Fade(*InnerCanvasGroup, 1.f, FadeTime);
    }
    if (CloseButton) CloseButton->SetActive(GetEngine().Scenes().ActiveSceneName() != CompareSceneName);
}

void StorePopup::Start() {
    engine::Ref<StorePopup> self(this);
    // The callback holds a weak reference, so an offer that pays after the popup is gone grants
    // nothing.
    if (FreeCashStoreButton)
        FreeCashStoreButton->DataSet(FreeCash, FreeCashIcon, [self](int32_t amount) {
            if (StorePopup* s = self.Get()) s->FreeCashFunction(amount);
        });
    if (FreeGemsStoreButton)
        FreeGemsStoreButton->DataSet(FreeGems, FreeGemsIcon, [self](int32_t amount) {
            if (StorePopup* s = self.Get()) s->FreeGemsFunction(amount);
        });
}

void StorePopup::CoinAdd(int32_t rewardamount) {
    features::GrantCoins(rewardamount);
}

void StorePopup::GemsAdd(int32_t rewardamount) {
    features::GrantGems(rewardamount);
}

void StorePopup::CloseButtonFunction() {
    // Nothing here clears the flag, so repeated presses during the fade cannot start a second
    // close.
    if (m_closing) return;
    m_closing = true;
    engine::Ref<StorePopup> self(this);
    if (InnerCanvasGroup)
        GetEngine().Tweens().Fade(*InnerCanvasGroup, 0.f, FadeTime).OnComplete([self] {
            if (StorePopup* s = self.Get()) s->Close();
        });
    // Runs at once, while the panel is still fading; Close follows only when the fade completes.
    if (CloseCallBack) CloseCallBack();
    slots::PlayButtonSound();
}

} // namespace game
