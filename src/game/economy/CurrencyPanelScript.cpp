/*
 * Ties one header instance to static slots: enabling connects six of them to lambdas on this
 * object, and disabling releases the same six. Calls then come in through the slots and end in the
 * text fields, the landing nodes or the tween manager. The store button runs the other way, from a
 * tap out to a popup or a slot.
 */
#include "game/economy/CurrencyPanelScript.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/economy/CurrencyManagerScript.h"
#include "game/scenes/SceneNames.h"
#include "game/ui/SoundSlots.h"
#include "game/ui/PopupControllerScript.h"

#include <string>

namespace game {

void CurrencyPanelScript::OnEnable() {
    m_coinText = CurrencyManagerScript::CoinTextUpdate.Connect(
        [this](int32_t coin, bool effectcheck) { UpdateCoinText(coin, effectcheck); });
    m_gemsText = CurrencyManagerScript::GemsTextUpdate.Connect(
        [this](int32_t gems, bool effectcheck) { UpdateGemsText(gems, effectcheck); });
    m_coinTarget = CurrencyManagerScript::GetCoinTargetPoint.Connect([this] { return GetCoinTargetPoint(); });
    m_gemsTarget = CurrencyManagerScript::GetGemsTargetPoint.Connect([this] { return GetGemsTargetPoint(); });
    m_headerMoveUp = HeaderMoveUp.Connect([this] { HeaderMoveUpFunction(); });
    m_storeButtonUpdate = StoreButtonUpdate.Connect([this] { StoreButtonUpdateButton(); });
}

void CurrencyPanelScript::OnDisable() {
    // The lambdas hold a bare this, so a slot left connected would call into a header that is
    // disabled or gone.
    m_coinText.Release();
    m_gemsText.Release();
    m_coinTarget.Release();
    m_gemsTarget.Release();
    m_headerMoveUp.Release();
    m_storeButtonUpdate.Release();
}

void CurrencyPanelScript::StorePanelOpen() {
    if (GetEngine().Scenes().ActiveSceneName() == scene_names::GamePlay) {
        // Without a popup controller nothing opens, yet the button sound still plays.
        if (PopupControllerScript::Instance) PopupControllerScript::StorePanelOpen(CanvasLayerID);
        slots::PlayButtonSound();
        return;
    }
    StoreButtonUpdate();
}

void CurrencyPanelScript::UpdateCoinText(int32_t coin, bool /*effectcheck*/) {
    if (CoinText) CoinText->text = std::to_string(coin);
}

void CurrencyPanelScript::UpdateGemsText(int32_t gems, bool /*effectcheck*/) {
    if (GemsText) GemsText->text = std::to_string(gems);
}

void CurrencyPanelScript::HeaderMoveUpFunction() {
    if (!HeaderObject) return;
    // A header on its way out takes no more taps: a store opened from it now would take
    // the place of the match popup that sent it away, and nothing would bring it back.
    auto* group = HeaderObject->GetComponent<engine::CanvasGroup>();
    // A group is added only when the header has none, so a repeated call reuses the first one.
    if (!group) group = HeaderObject->AddComponent<engine::CanvasGroup>();
    // Set before the tween starts, so taps stop at once and not after the 0.35 seconds of the
    // slide.
    group->interactable = false;
    GetEngine().Tweens().LocalMove(*HeaderObject, MoveUpPosition, MoveUpTime).SetEase(engine::Ease::InBack);
}

} // namespace game
