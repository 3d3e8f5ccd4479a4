/*
 * Reveals the rival of a versus match and keeps its running score. A request through
 * OtherCharacterActive starts a count-down routine, which swaps the silhouette for a freshly
 * dressed figure and then runs the caller's action; score shares come in afterwards through
 * PlayerScoreAdd. The total lives in StaticVariableScript, where the judging flow reads it as the
 * target to beat.
 */
#include "game/match/OtherCharacterRandomClothSelectScript.h"

#include "engine/core/Engine.h"
#include "game/match/MatchRules.h"
#include "game/persistence/StaticVariableScript.h"
#include "game/wardrobe/CategoryManagerScript.h"
#include "game/wardrobe/makeup/MakeupManagerScript.h"
#include "game/wardrobe/rig/CharacterBodyScript.h"
#include "game/wardrobe/rig/RigSlots.h"

#include <string>

namespace game {

void OtherCharacterRandomClothSelectScript::OnEnable() {
    // This slot is declared by CharacterBodyScript, not here; a call made on it with the used part
    // indices sets the rival's visible parts too.
    m_answers.push_back(CharacterBodyScript::GetBodyPartActive.Connect(
        [this](const std::vector<int32_t>& use) { BodyPartUse(use); }));
    m_answers.push_back(OtherCharacterActive.Connect(
        [this](std::function<void()> callback) { OtherCharacterActiveFunction(std::move(callback)); }));
    m_answers.push_back(GetScoreAddStartPoints.Connect([this] { return GetScoreAddStartPointFunction(); }));
    m_answers.push_back(GetPlayerScoreObject.Connect([this] { return GetPlayerScoreObjectFunction(); }));
    m_answers.push_back(PlayerScoreAdd.Connect([this](int32_t score) { PlayerScoreAddFunction(score); }));
}

void OtherCharacterRandomClothSelectScript::OnDisable() {
    // The answers capture this, so their connections are dropped here rather than left to outlive
    // the enabled component.
    m_answers.clear();
}

void OtherCharacterRandomClothSelectScript::Start() {
    if (ScoreObject) ScoreObject->SetActive(false);
    if (OtherCharacter) OtherCharacter->SetActive(false);
    if (MainCharacter) MainCharacter->SetActive(false);
    // The total is static and outlives the scene, so without this reset a new match would add to
    // the previous rival's score.
    StaticVariableScript::OtherPlayerScore = 0;
    if (ScoreText) ScoreText->text = "0";
}

void OtherCharacterRandomClothSelectScript::OtherCharacterActiveFunction(std::function<void()> callback) {
    if (OtherCharacter) OtherCharacter->SetActive(true);
    // The routine runs on this component, which stays active while the rival is hidden.
    StartRoutine("OtherCharacterActive", RevealRoutine(std::move(callback)));
}

engine::Routine OtherCharacterRandomClothSelectScript::RevealRoutine(std::function<void()> callback) {
    // The label goes 00:03, 00:02, 00:01, 00:00, and the reveal follows 00:00 with no further
    // wait. The prefix already holds the tens digit, so CountDownFrom must stay below 10.
    int n = CountDownFrom;
    if (TimerText) TimerText->text = TimerPrefix + std::to_string(n);
    while (n > 0) {
        co_await engine::Wait{CountDownStep};
        --n;
        if (TimerText) TimerText->text = TimerPrefix + std::to_string(n);
    }
    if (BlackBody) BlackBody->SetActive(false);
    // Dressing comes before the figure is switched on, so it is not seen undressed.
    OtherCharacterDataSet();
    if (MainCharacter) MainCharacter->SetActive(true);
    co_await engine::Wait{AfterRevealWait};
    // The action was taken by value, so it lives in the routine's frame through the waits; a
    // reference could dangle by now.
    if (callback) callback();
}

void OtherCharacterRandomClothSelectScript::OtherCharacterDataSet() {
    engine::Random& random = GetEngine().GetRandom();
    const auto draw = [&random](int lo, int hi) { return random.Range(lo, hi); };
    auto dress = [&](CharacterBodyPartScript* part, const CategoryDataScriptable& category) {
        // RivalItemPick returns 0 for an empty category, which would index past the end, so such a
        // category leaves its part as it is.
        if (!part || category.CategoryItem.empty()) return;
        const int32_t pick = match_rules::RivalItemPick(int32_t(category.CategoryItem.size()), draw);
        const CategoryItemDataScriptable& item = category.CategoryItem[size_t(pick)];
        part->SetData(item.BodySprite, item.SpriteScale, item.SpritePosition, item.SpriteRotation, false);
    };
    if (const CategoryDataContainerScriptable* clothing = CategoryManagerScript::GetCategoryDataContainerScriptable()) {
        const std::vector<int32_t> use = CategoryManagerScript::GetCategoryUse();
        // Category c dresses the part numbered use[c], not part c: with use {4, 0}, category 0
        // goes on part 4 and category 1 on part 0. The shorter list sets the limit. The makeup
        // below pairs Face and categories by position instead.
        for (size_t c = 0; c < use.size() && c < clothing->CategoryData.size(); ++c)
            dress(BodyPartAt(use[c]), clothing->CategoryData[c]);
    }
    if (const CategoryDataContainerScriptable* makeup = MakeupManagerScript::GetMakeupCategory()) {
        for (size_t f = 0; f < Face.size() && f < makeup->CategoryData.size(); ++f)
            dress(Face[f], makeup->CategoryData[f]);
    }
}

void OtherCharacterRandomClothSelectScript::PlayerScoreAddFunction(int32_t Score) {
    // The total grows before the pulse, and the label reads it only when the pulse calls back. A
    // share that lands in between is therefore already in the number shown.
    StaticVariableScript::OtherPlayerScore += Score;
    engine::Text* label = ScoreText;
    PulseScoreText([label] {
        label->text = std::to_string(StaticVariableScript::OtherPlayerScore);
        rig_slots::PlayScoreAddSound();
    });
}

} // namespace game
