#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Signal.h"
#include "engine/core/StaticInstance.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/RewardAddIconMoveScript.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The reward fly-in: pays out an amount as up to ten currency icons that fly one after
// another into the currency header, each crediting its share as it lands (the split is
// RewardSplit's). One per scene that shows the header.
//
// While it exists it is the wallet's payout: it answers CurrencyManagerScript::CoinRewardHook
// and GemsRewardHook (the newest fly-in only: one that wakes takes the hooks over), so a
// coin or gem reward becomes one fly-in into the header's counter and one burst with the
// currency's icon, and reaches the wallet only as the icons land.
//
// Icons are pooled: 5 are made on the first frame, one more whenever none is free, and
// the pool never shrinks. Fly-ins running at once share it. Main thread only.
class RewardAddAnimationScript : public engine::Component {
public:
    using AmountCallback = std::function<void(std::string amount)>;
    using Clip = std::shared_ptr<const engine::AudioClip>;

    // The fly-in of the current scene; set when it wakes, cleared when it goes.
    static inline engine::StaticInstance<RewardAddAnimationScript> Instance{
        "the \"RewardFlyIn\" node of the overlay canvas of MainMenu and GamePlay (BuildRewardFlyIn)"};

    // --- scene values ---
    // Builds one flying icon: a node whose root holds a RewardAddIconMoveScript.
    engine::TemplateBuilder currencyIconMoveScript;
    // The container the flying icons live under (so they draw above the header).
    engine::Node* RewardAddObjectParent = nullptr;
    // Closed ranges (min, max) of the random start point, in the container's local units,
    // for a fly-in without a start point.
    engine::Vec2 RandomXValue{-250, 250};
    engine::Vec2 RandomYValue{-150, 150};

    // The icon pool, in the order the icons were made. Empty at creation.
    std::vector<engine::Ref<RewardAddIconMoveScript>> TempRewardAddIconMoveScript;

    // Icons made on the first frame; the gap between two launches (seconds).
    static constexpr int StartPoolSize = 5;
    static constexpr float LaunchInterval = 0.05f;

    ~RewardAddAnimationScript() override;

    // Starts one fly-in of `rewardamount` (a digit text): `extraamountvalueadd` gets the
    // remainder at once, `amountvalueadd` one share per icon as it lands; `sound` (may be
    // null) plays on each landing. `startposition` null starts the icons at random points
    // of the container; `MovePosition` is where they land. Without an active Instance
    // nothing can fly, so the remainder and every share are credited at once instead.
    static void RewardAddAnimationStart(const std::string& icon, engine::Vec3 iconscale,
                                        engine::Node* startposition, engine::Node* MovePosition,
                                        const std::string& rewardamount, Clip sound,
                                        AmountCallback extraamountvalueadd, AmountCallback amountvalueadd);

    // The timed routine that launches `totalItemSpawn` icons of `amountvaluestore` each,
    // LaunchInterval apart.
    engine::Routine RewardAmountAddAnimationStartTimeDelay(std::string icon, engine::Vec3 iconscale,
                                                           engine::Ref<engine::Node> startposition,
                                                           engine::Ref<engine::Node> MovePosition,
                                                           int totalItemSpawn, Clip sound,
                                                           AmountCallback amountvalueadd,
                                                           std::string amountvaluestore);

    // The first icon of the pool that is not active in the scene, made when none is free;
    // activated. Null only without a template or container.
    RewardAddIconMoveScript* GetRewardAddIconMoveScript();
    // Builds one icon under the container at its origin, hidden, and adds it to the pool.
    RewardAddIconMoveScript* RewardAddAnimationSpawnFunction();

    // The wallet's payout of `reward` (a decimal text) in `currency`: the currency's icon
    // and scale from the wallet, the landing point from the header's slot, the sound
    // manager's counter clip, the wallet's two adding callbacks; then one burst.
    static void CurrencyRewardPayout(CurrencyType currency, const std::string& reward);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Gives up the wallet's hooks, and Instance while it is this one.
    void Unpublish();

    // This fly-in's answers to the wallet's CoinRewardHook and GemsRewardHook.
    engine::Connection m_coinRewardHook;
    engine::Connection m_gemsRewardHook;
};

} // namespace game
