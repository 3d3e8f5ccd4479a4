#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/StaticSlot.h"

namespace game {

class MainMenuButtonScript;

// The main menu's bottom bar: selects the map tab on request and slides the bar away
// when a match is being set up.
class MainMenuControllerScript : public engine::Component {
public:
    using allbuttondisable = void(bool status);
    using mapbuttonclick = void();
    using bottommove = void();
    // Answered by every enabled tab with SelectedImageStatus.
    static inline engine::StaticSlot<allbuttondisable> AllButtonDisable;
    // Answered with MapButtonFunction; the level buttons call it.
    static inline engine::StaticSlot<mapbuttonclick> MapButtonClick;
    // Answered with BottomMoveFunction; the match popups call it on their first frame.
    static inline engine::StaticSlot<bottommove> BottomMove;

    MainMenuButtonScript* MapButton = nullptr;
    // The bottom bar's node and where it slides to (local position).
    engine::Node* BottomObject = nullptr;
    engine::Vec3 MovePosition{};

    static constexpr float BottomMoveTime = 0.35f;

    // Clicks the map tab (closes any open popup and selects the map).
    void MapButtonFunction();
    // Slides the bar to MovePosition in 0.35 s (in-back); its tabs take no taps from then
    // on. Nothing slides it back: the menu is loaded afresh after a match.
    void BottomMoveFunction();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection m_mapButtonClick;
    engine::Connection m_bottomMove;
};

} // namespace game
