#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/wardrobe/CategoryData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

class ScoreAddObject;

// Counts a look's score up on screen: a score flies from each worn part that scores to the
// player's label, then (versus) the rival's ScoreRequired flies in shares to the rival's
// label. The flying scores come from a fixed ring made on the first frame; nothing is made
// while a tally runs. Each landing is counted once, when its flight's tween completes, so
// the totals do not depend on the frame rate; a tally reports its end only after every
// score it sent has landed.
class ScoreAddControllerScript : public engine::Component {
public:
    // --- signal slots (static), answered while enabled ---
    using getscoreaddobject = engine::Signal<ScoreAddObject*()>;
    using playerscoreadd = engine::Signal<void(CategoryDataStore* categorydatastore,
                                               CategoryDataStore* makeupcategorydatastore,
                                               std::function<void()> callback)>;
    using otherplayerscoreadd = engine::Signal<void(std::function<void()> callback)>;
    static inline engine::StaticSlot<getscoreaddobject> GetScoreAddObject;
    static inline engine::StaticSlot<playerscoreadd> PlayerScoreAdd;
    static inline engine::StaticSlot<otherplayerscoreadd> OtherPlayerScoreAdd;

    // --- scene values ---
    // Builds one flying score (unparented); the ring holds TotalSpawn of them.
    std::function<std::unique_ptr<engine::Node>()> scoreAddObject;
    int32_t TotalSpawn = 20;
    engine::Node* SpawnParent = nullptr;

    // --- state ---
    int32_t ScoreAddCounter = 0;
    std::vector<ScoreAddObject*> ScoreAddObjectStore;
    // The label the running tally flies to.
    engine::Node* ScoreTransform = nullptr;
    // Set when the player's tally starts; a second request in the scene is ignored.
    bool PlayerScoreAddCheck = false;

    static constexpr float StepTime = 0.35f;
    static constexpr float PlayerClosingTime = 1.f;
    static constexpr float OtherClosingTime = 3.f;

    // The player's tally; `callback` runs once every flown score has landed and the closing
    // pause is over. Null records count as empty.
    void PlayerScoreAddFunction(CategoryDataStore* categorydatastore, CategoryDataStore* makeupcategorydatastore,
                                std::function<void()> callback);
    // The rival's tally of ScoreRequired; `callback` runs after the closing pause.
    void OtherPlayerScoreAddFunction(std::function<void()> callback);
    // The next object of the ring (null before the ring is made).
    ScoreAddObject* GetScoreAddObjectFunction();
    // Landing actions.
    void AddScore(int32_t score);
    void OtherAddScore(int32_t score);

    // Scores sent and landed by the tallies of this scene (for the closing waits).
    int32_t Sent() const { return m_sent; }
    int32_t Landed() const { return m_landed; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine PlayerTally(std::vector<CategoryDataStoreList> clothing,
                                std::vector<CategoryDataStoreList> makeup, std::function<void()> callback);
    engine::Routine OtherTally(std::function<void()> callback);
    // Takes a ring object, places it at `from`, shows it and sends it to ScoreTransform.
    void Launch(engine::Node& from, int32_t score, void (ScoreAddControllerScript::*landing)(int32_t));

    std::vector<engine::Connection> m_answers;
    int32_t m_sent = 0;
    int32_t m_landed = 0;
};

} // namespace game
