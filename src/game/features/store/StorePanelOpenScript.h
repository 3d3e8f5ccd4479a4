#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace game {

class MainMenuButtonScript;

// Opens the store from the main menu: its bottom-bar tab, and the currency header's store
// button (through the header's StoreButtonUpdate slot, answered while enabled).
class StorePanelOpenScript : public engine::Component {
public:
    MainMenuButtonScript* MainMenuButton = nullptr;
    static constexpr int StoreLayer = 3;

    void StorePanelOpen();
    // Selects the store tab (closing any open popup), then opens the store.
    void StoreButtonPress();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection m_click, m_storeButton;
};

} // namespace game
