#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/core/StaticSlot.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace game {

// The currency header: the strip at the top of the main-menu and gameplay screens with
// the coin and gem balances and the store button. It answers the wallet's slots while
// enabled: it shows every new balance and tells the fly-in where coins and gems land.
class CurrencyPanelScript : public engine::Component {
public:
    // --- signal slots (static) ---
    // Slides the header away (the matchmaking popups call it as they start).
    using headermoveup = engine::Signal<void()>;
    // The store button outside the gameplay scene; the main menu's store answers it.
    using storebuttonupdate = engine::Signal<void()>;
    static inline engine::StaticSlot<headermoveup> HeaderMoveUp;
    static inline engine::StaticSlot<storebuttonupdate> StoreButtonUpdate;

    // --- scene values ---
    // The popup layer the store opens on from the gameplay scene.
    int CanvasLayerID = 4;
    engine::Text* CoinText = nullptr;
    engine::Text* GemsText = nullptr;
    // The coin and gem icons of the header: where flying icons land.
    engine::Node* CoinTransform = nullptr;
    engine::Node* GemsTransform = nullptr;
    // The header's root, the object that slides away, and the local position it slides to.
    engine::Node* HeaderObject = nullptr;
    engine::Vec3 MoveUpPosition{0, 0, 0};

    // Seconds of the slide.
    static constexpr float MoveUpTime = 0.35f;

    // The store button: in "GamePlay" the store popup opens on CanvasLayerID with the
    // button sound; anywhere else the StoreButtonUpdate slot is called.
    void StorePanelOpen();
    // Show a balance as plain decimal digits (no grouping, no suffix). `effectcheck` is
    // accepted and changes nothing.
    void UpdateCoinText(int32_t coin, bool effectcheck);
    void UpdateGemsText(int32_t gems, bool effectcheck);
    engine::Node* GetCoinTargetPoint() { return CoinTransform; }
    engine::Node* GetGemsTargetPoint() { return GemsTransform; }
    // Slides HeaderObject to MoveUpPosition (in-back ease); its buttons take no taps from
    // then on. Nothing slides it back; the header is in place again only when its scene
    // loads again.
    void HeaderMoveUpFunction();
    // Does nothing: it keeps the StoreButtonUpdate slot answered while the header is enabled.
    void StoreButtonUpdateButton() {}

    // Keeps a click listener wired by the header's builder (the store buttons) for as long
    // as the header lives.
    void KeepListener(engine::Connection connection) { m_listeners.push_back(std::move(connection)); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection m_coinText, m_gemsText, m_coinTarget, m_gemsTarget, m_headerMoveUp,
        m_storeButtonUpdate;
    std::vector<engine::Connection> m_listeners;
};

} // namespace game
