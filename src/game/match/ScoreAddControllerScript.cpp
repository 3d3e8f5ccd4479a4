/*
 * Turns requests on three static slots into on-screen score tallies. A tally request starts a
 * coroutine that picks the target label, then launches one ring object for each scoring part or
 * start point, spaced by StepTime. When a flight lands, its callback adds the points to the
 * player's or the rival's total, and the coroutine reports its end after a closing pause and once
 * the landed count has caught up with the sent count. Both tallies share the ring, ScoreTransform
 * and the two counters, so they are meant to run one after the other.
 */
#include "game/match/ScoreAddControllerScript.h"

#include "engine/core/Engine.h"
#include "game/match/MatchRules.h"
#include "game/match/OtherCharacterRandomClothSelectScript.h"
#include "game/match/ScoreAddObject.h"
#include "game/persistence/StaticVariableScript.h"
#include "game/wardrobe/rig/CharacterBodyScript.h"

namespace game {

void ScoreAddControllerScript::OnEnable() {
    m_answers.push_back(GetScoreAddObject.Connect([this] { return GetScoreAddObjectFunction(); }));
    m_answers.push_back(PlayerScoreAdd.Connect(
        [this](CategoryDataStore* clothing, CategoryDataStore* makeup, std::function<void()> callback) {
            PlayerScoreAddFunction(clothing, makeup, std::move(callback));
        }));
    m_answers.push_back(OtherPlayerScoreAdd.Connect(
        [this](std::function<void()> callback) { OtherPlayerScoreAddFunction(std::move(callback)); }));
}

void ScoreAddControllerScript::OnDisable() {
    // Dropping the connections ends the answers; if they were kept, enabling again would add a
    // second set beside them.
    m_answers.clear();
}

void ScoreAddControllerScript::Start() {
    // Without a builder or a parent the ring stays empty, and Launch then counts scores without a
    // flight.
    if (!scoreAddObject || !SpawnParent) return;
    for (int32_t i = 0; i < TotalSpawn; ++i) {
        engine::Node* copy = SpawnParent->AddChild(scoreAddObject());
        // A copy that fails is skipped, so the ring can hold fewer than TotalSpawn objects; the
        // code that walks it goes by the store's size.
        if (!copy) continue;
        copy->SetActive(false);
        if (auto* object = copy->GetComponent<ScoreAddObject>()) ScoreAddObjectStore.push_back(object);
    }
}

// Hands out the ring's objects in turn without checking whether one is still flying. With 20
// objects and a launch every 0.35 s, an object comes round again after 7 s, long after its 1.5 s
// flight, and about five are in the air at once.
ScoreAddObject* ScoreAddControllerScript::GetScoreAddObjectFunction() {
    if (ScoreAddObjectStore.empty()) return nullptr;
    if (size_t(ScoreAddCounter) >= ScoreAddObjectStore.size()) ScoreAddCounter = 0;
    ScoreAddObject* object = ScoreAddObjectStore[size_t(ScoreAddCounter)];
    // With 20 objects, index 19 is followed by 0.
    ScoreAddCounter = ScoreAddCounter + 1 >= int32_t(ScoreAddObjectStore.size()) ? 0 : ScoreAddCounter + 1;
    return object;
}

void ScoreAddControllerScript::PlayerScoreAddFunction(CategoryDataStore* categorydatastore,
                                                      CategoryDataStore* makeupcategorydatastore,
                                                      std::function<void()> callback) {
    // The flag is not cleared in this class, and a repeated request returns without running its
    // callback.
    if (PlayerScoreAddCheck) return;
    PlayerScoreAddCheck = true;
    // Copies: the records may change under a running tally (nothing should, but a copy
    // keeps the routine off the controllers' storage).
    std::vector<CategoryDataStoreList> clothing, makeup;
    if (categorydatastore) clothing = categorydatastore->TempCategoryDataStoreList;
    if (makeupcategorydatastore) makeup = makeupcategorydatastore->TempCategoryDataStoreList;
    StartRoutine("PlayerTally", PlayerTally(std::move(clothing), std::move(makeup), std::move(callback)));
}

void ScoreAddControllerScript::OtherPlayerScoreAddFunction(std::function<void()> callback) {
    StartRoutine("OtherTally", OtherTally(std::move(callback)));
}

void ScoreAddControllerScript::Launch(engine::Node& from, int32_t score,
                                      void (ScoreAddControllerScript::*landing)(int32_t)) {
    ScoreAddObject* object = GetScoreAddObjectFunction();
    if (!object) {
        // No ring: the score still counts, without a flight.
        (this->*landing)(score);
        // Neither counter has moved on this path, so the closing waits stay balanced.
        return;
    }
    engine::Node& node = object->node();
    // Placed before it is shown and sent, because the flight starts from wherever the node stands.
    node.SetWorldPosition(from.WorldPosition());
    node.SetActive(true);
    // Counted before the flight is sent, so the landed count cannot run ahead of the sent count.
    ++m_sent;
    // The flight can outlast this component; the handle then gives null and the landing is
    // dropped.
    engine::Ref<ScoreAddControllerScript> self(this);
    object->SetData(score, ScoreTransform, [self, landing](int32_t landed) {
        if (ScoreAddControllerScript* controller = self.Get()) {
            ++controller->m_landed;
            (controller->*landing)(landed);
        }
    });
}

engine::Routine ScoreAddControllerScript::PlayerTally(std::vector<CategoryDataStoreList> clothing,
                                                      std::vector<CategoryDataStoreList> makeup,
                                                      std::function<void()> callback) {
    ScoreTransform = CharacterBodyScript::GetPlayerScoreObject();
    if (ScoreTransform) ScoreTransform->SetActive(true);
    for (const CategoryDataStoreList& entry : clothing) {
        engine::Node* part = CharacterBodyScript::GetCategoryPartTransform(entry.CategoryUseIndex, entry.Score);
        // An entry without a part adds no points and takes no pause.
        if (!part) continue;
        Launch(*part, entry.Score, &ScoreAddControllerScript::AddScore);
        co_await engine::Wait{StepTime};
    }
    for (const CategoryDataStoreList& entry : makeup) {
        engine::Node* part =
            CharacterBodyScript::GetMakeupCategoryPartTransform(entry.CategoryUseIndex, entry.Score);
        if (!part) continue;
        Launch(*part, entry.Score, &ScoreAddControllerScript::AddScore);
        co_await engine::Wait{StepTime};
    }
    // The last flight leaves 0.35 + 1 = 1.35 s before this pause ends but needs 1.5 s, so the wait
    // below usually has a little left to do.
    co_await engine::Wait{PlayerClosingTime};
    // The decision reads PlayerScore: wait for a flight that lands after the pause.
    co_await engine::WaitUntil{[this] { return m_landed >= m_sent; }};
    if (callback) callback();
}

engine::Routine ScoreAddControllerScript::OtherTally(std::function<void()> callback) {
    ScoreTransform = OtherCharacterRandomClothSelectScript::GetPlayerScoreObject();
    if (ScoreTransform) ScoreTransform->SetActive(true);
    // A local copy of the list, so the loop does not depend on the source list staying unchanged
    // between steps.
    const std::vector<engine::Node*> points = OtherCharacterRandomClothSelectScript::GetScoreAddStartPoints();
    const match_rules::RivalSplit split =
        match_rules::SplitRivalScore(StaticVariableScript::ScoreRequired, int32_t(points.size()));
    for (engine::Node* point : points) {
        // A missing point still counts its share, at once and without a flight, so the rival's
        // total does not depend on the scene being complete.
        if (point)
            Launch(*point, split.share, &ScoreAddControllerScript::OtherAddScore);
        else
            OtherAddScore(split.share);
        co_await engine::Wait{StepTime};
    }
    // The points that do not divide evenly are added directly, possibly while the last shares are
    // still flying.
    if (split.remainder > 0) OtherAddScore(split.remainder);
    co_await engine::Wait{OtherClosingTime};
    co_await engine::WaitUntil{[this] { return m_landed >= m_sent; }};
    if (callback) callback();
}

void ScoreAddControllerScript::AddScore(int32_t score) {
    CharacterBodyScript::PlayerScoreAdd(score);
}

void ScoreAddControllerScript::OtherAddScore(int32_t score) {
    OtherCharacterRandomClothSelectScript::PlayerScoreAdd(score);
}

} // namespace game
