#pragma once
#include "engine/core/Signal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/features/spin_wheel/SpinWheelReward.h"
#include "game/ui/Popup.h"

#include <vector>

namespace game {

class SpinWheelControllerScript;

// The spin-wheel popup: the wheel, the paid spin, the advertisement spin with its daily
// limit, and the close button. Opened through PopupControllerScript::SpinWheelPanelOpen.
class SpinWheelPopup : public Popup {
public:
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Text* MaxAdText = nullptr;
    engine::Node* WatchAdButton = nullptr;
    engine::Text* BuyAmountText = nullptr;
    SpinWheelControllerScript* SpinWheel = nullptr;

    static constexpr float FadeTime = 0.35f;

    void PanelOpen(const std::vector<SpinWheelReward>& spinWheelReward);
    // The spin button.
    void SpinWheelStart();
    // The advertisement button.
    void WatchAdFunction();
    // A watched advertisement: a free spin, counted against the day's limit.
    void RewardReceive();
    // The close button.
    void PanelClose();
    void BuyPriceUpdate(int price);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    EventClass* Events();
    void ShowWatchAdButton();
    engine::Connection m_buyText;
    bool m_closing = false;
};

} // namespace game
