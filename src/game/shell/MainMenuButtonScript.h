#pragma once
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"

namespace game {

// One tab of the main menu's bottom bar. Exactly one tab is selected: it shows its
// selected image and cannot be clicked again. The initial selection is the scene's.
class MainMenuButtonScript : public engine::Component {
public:
    // Marks the tab as selected.
    engine::Node* SelectedImage = nullptr;
    engine::Button* MenuButton = nullptr;

    // The tab's click handler: closes any open popup, resets every tab, selects this one.
    void ButtonClick();
    // Shows SelectedImage exactly when `staus`; the button is clickable exactly when not.
    void SelectedImageStatus(bool staus);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection m_click;
    engine::Connection m_allButtonDisable;
};

} // namespace game
