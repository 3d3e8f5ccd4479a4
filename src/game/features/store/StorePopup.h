#pragma once
#include "engine/ui/CanvasGroup.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupInterfaces.h"

#include <cstdint>
#include <string>

namespace game {

class FreeStoreButtonScript;

// The store: free coins and free gems for watched advertisements. In the main menu it is a
// tab's page and has no close button; over the gameplay scene it can be closed.
class StorePopup : public Popup, public IStorePopup {
public:
    engine::CanvasGroup* InnerCanvasGroup = nullptr;
    engine::Node* CloseButton = nullptr;
    // The scene in which the close button is hidden.
    std::string CompareSceneName = "MainMenu";
    int32_t FreeCash = 100;
    std::string FreeCashIcon = "ui/coin";
    FreeStoreButtonScript* FreeCashStoreButton = nullptr;
    int32_t FreeGems = 10;
    std::string FreeGemsIcon = "ui/gem";
    FreeStoreButtonScript* FreeGemsStoreButton = nullptr;

    static constexpr float FadeTime = 0.35f;

    void PanelAnimateFunction() override;
    void FreeCashFunction(int32_t amount) { CoinAdd(amount); }
    void FreeGemsFunction(int32_t amount) { GemsAdd(amount); }
    void CoinAdd(int32_t rewardamount);
    void GemsAdd(int32_t rewardamount);
    void CloseButtonFunction();

protected:
    void Start() override;

private:
    bool m_closing = false;
};

} // namespace game
