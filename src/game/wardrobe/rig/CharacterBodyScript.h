#pragma once
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/core/StaticSlot.h"
#include "game/wardrobe/rig/CharacterBodyBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The player's character in the gameplay scene. The wardrobe and makeup controllers dress
// it, the score tally asks where each worn part is and adds points to its label, all
// through the slots below, which it answers while enabled. One per scene.
class CharacterBodyScript : public CharacterBodyBase {
public:
    // --- signal slots (static) ---
    // Dresses body part `categoryindex` (the catalogue's BodyPartIndex): picture ("" takes
    // the part off), local scale, position and rotation (Euler degrees); the put-on
    // animation plays when `animationPerformcheck`.
    using setbodydata = engine::Signal<void(int32_t categoryindex, const std::string& categoryitemsprite,
                                            engine::Vec3 Partscale, engine::Vec3 partposition,
                                            engine::Vec3 partrotation, bool animationPerformcheck)>;
    // The number of body parts.
    using gettotalbodypartlength = engine::Signal<int32_t()>;
    // Shows only the listed body parts (the current mode's CategoryUse). The rival answers
    // it too, so one call sets up both characters.
    using getbodypartactive = engine::Signal<void(const std::vector<int32_t>& categoryactive)>;
    // Dresses face part `makeupindex` (the makeup category index), as SetBodyData.
    using setmakeupdata = engine::Signal<void(int32_t makeupindex, const std::string& categoryitemsprite,
                                              engine::Vec3 Partscale, engine::Vec3 partposition,
                                              engine::Vec3 partrotation, bool animationPerformcheck)>;
    // The worn part's transform, or null when `partindex` is negative (or names no part)
    // or `score` is 0 or less: such an entry is skipped by the tally.
    using getcategoryparttransform = engine::Signal<engine::Node*(int32_t partindex, int32_t score)>;
    using getmakeupcategoryparttransform = engine::Signal<engine::Node*(int32_t partindex, int32_t score)>;
    // Adds a landed score to the match's PlayerScore and pulses the label.
    using playerscoreadd = engine::Signal<void(int32_t score)>;
    // The score badge.
    using getplayerscoreobject = engine::Signal<engine::Node*()>;

    static inline engine::StaticSlot<setbodydata> SetBodyData;
    static inline engine::StaticSlot<gettotalbodypartlength> GetTotalBodyPartLength;
    static inline engine::StaticSlot<getbodypartactive> GetBodyPartActive;
    static inline engine::StaticSlot<setmakeupdata> SetMakeupData;
    static inline engine::StaticSlot<getcategoryparttransform> GetCategoryPartTransform;
    static inline engine::StaticSlot<getmakeupcategoryparttransform> GetMakeupCategoryPartTransform;
    static inline engine::StaticSlot<playerscoreadd> PlayerScoreAdd;
    static inline engine::StaticSlot<getplayerscoreobject> GetPlayerScoreObject;

    // --- the answers ---
    void SetBodyDataFunction(int32_t categoryindex, const std::string& categoryitemsprite,
                             engine::Vec3 Partscale, engine::Vec3 partposition, engine::Vec3 partrotation,
                             bool animationPerformcheck);
    int32_t GetTotalBodyPartLengthFunction() const { return int32_t(MainBody.size()); }
    void BodyPartUse(const std::vector<int32_t>& bodypartindex) { ShowOnlyBodyParts(bodypartindex); }
    void SetMakeupDataFunction(int32_t makeupindex, const std::string& categoryitemsprite,
                               engine::Vec3 Partscale, engine::Vec3 partposition, engine::Vec3 partrotation,
                               bool animationPerformcheck);
    engine::Node* GetCategoryPartTransformFunction(int32_t categoryindex, int32_t score) const;
    engine::Node* GetMakeupCategoryPartTransformFunction(int32_t categoryindex, int32_t score) const;
    // PlayerScore grows at once; the label shows the total when its pulse peaks (so two
    // additions within 0.175 s both show the full total), with the score-add sound.
    void PlayerScoreAddFunction(int32_t Score);
    engine::Node* GetPlayerScoreObjectFunction() const { return ScoreObject; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Hides the badge and starts the match's PlayerScore at 0, showing "0".
    void Start() override;

private:
    std::vector<engine::Connection> m_answers;
};

} // namespace game
