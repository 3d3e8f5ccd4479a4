/*
 * Answers the static dressing and scoring slots with the parts of the player's rig. OnEnable
 * connects the handlers and keeps the connections in m_answers, and OnDisable drops them, so the
 * slots reach this character only in between. A dressing call goes from slot to part lookup to the
 * part's own SetData, while a transform query must pass the scoring test before the lookup. The
 * running total is the static PlayerScore, which Start resets and PlayerScoreAddFunction grows.
 */
#include "game/wardrobe/rig/CharacterBodyScript.h"

#include "game/persistence/StaticVariableScript.h"
#include "game/wardrobe/WardrobeRules.h"
#include "game/wardrobe/rig/RigSlots.h"

namespace game {

void CharacterBodyScript::OnEnable() {
    m_answers.push_back(
        SetBodyData.Connect([this](int32_t i, const std::string& s, engine::Vec3 sc, engine::Vec3 p,
                                   engine::Vec3 r, bool a) { SetBodyDataFunction(i, s, sc, p, r, a); }));
    m_answers.push_back(GetTotalBodyPartLength.Connect([this] { return GetTotalBodyPartLengthFunction(); }));
    m_answers.push_back(
        GetBodyPartActive.Connect([this](const std::vector<int32_t>& use) { BodyPartUse(use); }));
    m_answers.push_back(
        SetMakeupData.Connect([this](int32_t i, const std::string& s, engine::Vec3 sc, engine::Vec3 p,
                                     engine::Vec3 r, bool a) { SetMakeupDataFunction(i, s, sc, p, r, a); }));
    m_answers.push_back(GetCategoryPartTransform.Connect(
        [this](int32_t i, int32_t score) { return GetCategoryPartTransformFunction(i, score); }));
    m_answers.push_back(GetMakeupCategoryPartTransform.Connect(
        [this](int32_t i, int32_t score) { return GetMakeupCategoryPartTransformFunction(i, score); }));
    m_answers.push_back(PlayerScoreAdd.Connect([this](int32_t score) { PlayerScoreAddFunction(score); }));
    m_answers.push_back(GetPlayerScoreObject.Connect([this] { return GetPlayerScoreObjectFunction(); }));
}

void CharacterBodyScript::OnDisable() {
    // Letting go of the connections is what unhooks the handlers, which capture `this`. The list
    // is empty afterwards, so the next OnEnable does not add a second set of answers to the first.
    m_answers.clear();
}

void CharacterBodyScript::Start() {
    if (ScoreObject) ScoreObject->SetActive(false);
    // The total is static and outlives the scene; without this reset a new match would start from
    // the last one's points.
    StaticVariableScript::PlayerScore = 0;
    if (ScoreText) ScoreText->text = "0";
}

void CharacterBodyScript::SetBodyDataFunction(int32_t categoryindex, const std::string& categoryitemsprite,
                                              engine::Vec3 Partscale, engine::Vec3 partposition,
                                              engine::Vec3 partrotation, bool animationPerformcheck) {
    if (CharacterBodyPartScript* part = BodyPartAt(categoryindex))
        part->SetData(categoryitemsprite, Partscale, partposition, partrotation, animationPerformcheck);
}

void CharacterBodyScript::SetMakeupDataFunction(int32_t makeupindex, const std::string& categoryitemsprite,
                                                engine::Vec3 Partscale, engine::Vec3 partposition,
                                                engine::Vec3 partrotation, bool animationPerformcheck) {
    if (CharacterBodyPartScript* part = FacePartAt(makeupindex))
        part->SetData(categoryitemsprite, Partscale, partposition, partrotation, animationPerformcheck);
}

engine::Node* CharacterBodyScript::GetCategoryPartTransformFunction(int32_t categoryindex,
                                                                    int32_t score) const {
    // The scoring test comes first, so a part that is worn still gives null when its score is 0.
    if (!wardrobe_rules::EntryScores(categoryindex, score)) return nullptr;
    const CharacterBodyPartScript* part = BodyPartAt(categoryindex);
    return part ? part->GetCategoryPartTransform() : nullptr;
}

engine::Node* CharacterBodyScript::GetMakeupCategoryPartTransformFunction(int32_t categoryindex,
                                                                          int32_t score) const {
    if (!wardrobe_rules::EntryScores(categoryindex, score)) return nullptr;
    // The index counts within the face parts here, so the same number names a different part than
    // in the function above.
    const CharacterBodyPartScript* part = FacePartAt(categoryindex);
    return part ? part->GetCategoryPartTransform() : nullptr;
}

void CharacterBodyScript::PlayerScoreAddFunction(int32_t Score) {
    // The total changes now, but the callback reads it again when it writes the label. From 100,
    // adding 50 and then 30 before the first callback runs makes both write 180.
    StaticVariableScript::PlayerScore += Score;
    engine::Text* label = ScoreText;
    PulseScoreText([label] {
        label->text = std::to_string(StaticVariableScript::PlayerScore);
        rig_slots::PlayScoreAddSound();
    });
}

} // namespace game
