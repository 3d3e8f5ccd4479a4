#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/features/spin_wheel/SpinWheelReward.h"

#include <vector>

namespace game {

// The spin wheel's owner in the main menu: the sectors' rewards and the wheel's scene
// events, which the wheel in the popup raises and the scene's components answer.
class SpinWheelManagerScript : public engine::Component {
public:
    static inline engine::StaticInstance<SpinWheelManagerScript> Instance{
        "the \"SpinWheel\" node of MainMenu (BuildSpinWheel)"};

    using spinbuytextupdate = engine::Signal<void(int buyAmount)>;
    // Answered by the open popup; nothing calls it.
    static inline engine::StaticSlot<spinbuytextupdate> SpinBuyTextUpdate;

    // In sector order; no more entries than the wheel has sectors.
    std::vector<SpinWheelReward> spinWheelReward;
    EventClass eventClass;

    // Keeps a scene binding of an event for as long as the manager lives.
    void KeepBinding(engine::Connection connection) { m_bindings.push_back(std::move(connection)); }

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

private:
    std::vector<engine::Connection> m_bindings;
};

} // namespace game
