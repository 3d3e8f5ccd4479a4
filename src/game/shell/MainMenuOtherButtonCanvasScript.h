#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/StaticSlot.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// The main menu's other buttons (settings and the feature buttons): hidden while the
// vote screen is open.
class MainMenuOtherButtonCanvasScript : public engine::Component {
public:
    using mainmenuotherbuttonstatus = void(bool status);
    // Answered with MainMenuOtherButtonStatusFunction; the popup controller calls it with
    // false when the vote popup has opened and with true when the tabs close it.
    static inline engine::StaticSlot<mainmenuotherbuttonstatus> MainMenuOtherButtonStatus;

    engine::CanvasGroup* MainMenuCanvasGroup = nullptr;

    // Group alpha 1 when `status`, else 0. Only the alpha: clicks are not blocked.
    void MainMenuOtherButtonStatusFunction(bool status);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Connection m_statusAnswer;
};

} // namespace game
