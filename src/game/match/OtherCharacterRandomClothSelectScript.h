#pragma once
#include "engine/core/Signal.h"
#include "engine/ui/Text.h"
#include "game/wardrobe/rig/CharacterBodyBase.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

// The rival of a versus match: a second figure beside the player's, hidden while the
// player dresses. On request it shows as a dark silhouette under a count-down, is then
// dressed at random from the mode's catalogue (never a category's first item) and shown,
// and its score is counted up through PlayerScoreAdd. Its score never depends on its
// clothes: the tally deals it ScoreRequired. Lives in the gameplay scene of both kinds of
// match; only a versus match reveals it.
class OtherCharacterRandomClothSelectScript : public CharacterBodyBase {
public:
    // --- signal slots (static), answered while enabled ---
    using othercharacteractive = engine::Signal<void(std::function<void()> callback)>;
    using getscoreaddstartpoints = engine::Signal<std::vector<engine::Node*>()>;
    using getplayerscoreobject = engine::Signal<engine::Node*()>;
    using playerscoreadd = engine::Signal<void(int32_t score)>;
    static inline engine::StaticSlot<othercharacteractive> OtherCharacterActive;
    static inline engine::StaticSlot<getscoreaddstartpoints> GetScoreAddStartPoints;
    static inline engine::StaticSlot<getplayerscoreobject> GetPlayerScoreObject;
    static inline engine::StaticSlot<playerscoreadd> PlayerScoreAdd;

    // --- scene values ---
    engine::Text* TimerText = nullptr;
    // The dark silhouette of the count-down; kept visible inside OtherCharacter by the layout.
    engine::Node* BlackBody = nullptr;
    // The dressed figure shown after the count-down.
    engine::Node* MainCharacter = nullptr;
    // The whole rival: silhouette, figure, timer.
    engine::Node* OtherCharacter = nullptr;
    // Where the rival's score shares start from.
    std::vector<engine::Node*> ScoreAddStartPoints;

    static constexpr int CountDownFrom = 3;
    static constexpr float CountDownStep = 1.f;
    static constexpr float AfterRevealWait = 2.f;
    static constexpr const char* TimerPrefix = "00:0";

    // Reveals and dresses the rival; `callback` runs 5 s after the call.
    void OtherCharacterActiveFunction(std::function<void()> callback);
    std::vector<engine::Node*> GetScoreAddStartPointFunction() const { return ScoreAddStartPoints; }
    engine::Node* GetPlayerScoreObjectFunction() const { return ScoreObject; }
    // Adds a landed share to OtherPlayerScore at once; the label shows the total at the
    // peak of its pulse, with the score-add sound.
    void PlayerScoreAddFunction(int32_t Score);
    // Shows exactly the body parts the mode's catalogue uses.
    void BodyPartUse(const std::vector<int32_t>& bodypartindex) { ShowOnlyBodyParts(bodypartindex); }
    // Dresses the figure at random from the current catalogues.
    void OtherCharacterDataSet();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Hides the rival and its badge, starts OtherPlayerScore at 0 and shows "0".
    void Start() override;

private:
    engine::Routine RevealRoutine(std::function<void()> callback);

    std::vector<engine::Connection> m_answers;
};

} // namespace game
