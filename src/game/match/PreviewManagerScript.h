#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/wardrobe/CategoryManagerScript.h"

#include <cstdint>
#include <functional>

namespace game {

// The judging flow, from the player's preview request to the results popup: asks for
// confirmation, applies the minimum-dressing rules (a notice offers the way back to
// dressing, on to makeup, or submission anyway), submits the look, orders the stage move,
// the rival's reveal and the two tallies, decides (a tie wins) and opens the results.
// Between the confirmation and the decision it is a chain of completion actions; its only
// state is the remembered back action. One per gameplay scene.
class PreviewManagerScript : public engine::Component {
public:
    // The preview request (takes the back-to-dressing action). The wardrobe panel calls it
    // through the wardrobe's own slot, which is this one, so the wardrobe need not see the
    // match; answered while enabled.
    using previewconfirmpanelopen = std::remove_reference_t<decltype(wardrobe_slots::PreviewConfirm)>;
    static inline previewconfirmpanelopen& PreviewConfirm = wardrobe_slots::PreviewConfirm;

    // --- scene values ---
    // The celebration, switched on for a win (never off again here).
    engine::Node* WinParticle = nullptr;
    int32_t MinCategorySelectRequired = 5;
    int32_t MinMakeupSelectReqyured = 3;

    // The back action of the last preview request.
    std::function<void()> AgainDefaultDataReset;

    static constexpr int ResultLayer = 4;
    static constexpr int NoticeLayer = 4;
    static constexpr float WinResultDelay = 3.f;
    static constexpr float LoseResultDelay = 1.f;

    void PreviewConfirmPanelOpenFunction(std::function<void()> againcallback);
    void ConfirmFunction();
    void OKFunction();
    void SubmitFunction();
    void MakeUpFunction();
    void MakeupAreaActive();
    void OtherCharacterActiveCallBack();
    void PlayerScoreAdd();
    void PlayerScoreAddComplete();
    void OhterPlayerScoreAdd();
    void OtherPlayerScoreAddComplete();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SinglePlayerWinPanelShowTimeDelay();
    engine::Routine MultiplayerTimeDelay();
    // A win: the celebration effect and the level-complete sound, at once.
    void Celebrate();
    // An action that runs `method` on this component while it exists.
    std::function<void()> Bind(void (PreviewManagerScript::*method)());

    engine::Connection m_previewConfirm;
};

} // namespace game
