/*
 * Turns a wallet reward into flying icons that credit it piece by piece. A hook connected in Awake
 * leads to CurrencyRewardPayout, which gathers icon, scale, target, sound and two callbacks and
 * passes them to RewardAddAnimationStart. That splits the amount, credits the remainder and starts
 * a routine that takes an icon from the pool at each step and hands it one share. When no fly-in
 * is active or no icon can be made, the shares are credited directly instead.
 */
#include "game/economy/RewardAddAnimationScript.h"

#include "engine/core/Engine.h"
#include "game/economy/CurrencyManagerScript.h"
#include "game/economy/EconomySlots.h"
#include "game/economy/RewardBlastParticleControllerScript.h"
#include "game/economy/RewardSplit.h"

namespace game {

namespace {

// Jitter around a given start point, in its local units, so the icons do not stack.
constexpr float StartJitter = 0.5f;

// The two adding callbacks of the wallet for one currency. They go through the wallet of
// the scene when there is one and otherwise add the same way themselves, so a share that
// lands always counts.
RewardAddAnimationScript::AmountCallback WalletCallback(CurrencyType currency, bool extra) {
    // Held as a Ref because the callback runs later, when an icon lands, and the wallet may have
    // been destroyed by then.
    engine::Ref<CurrencyManagerScript> wallet(CurrencyManagerScript::Instance);
    return [wallet, currency, extra](std::string amount) {
        if (CurrencyManagerScript* w = wallet.Get()) {
            if (currency == CurrencyType::Coin)
                extra ? w->ExtraCoinAdd(amount) : w->AmountValueAdd(amount);
            else
                extra ? w->ExtraGemsAdd(amount) : w->GemsAmountValueAdd(amount);
            return;
        }
        if (const auto value = CurrencyManagerScript::ParseAmount(amount))
            currency == CurrencyType::Coin ? CurrencyManagerScript::AddCoin(*value)
                                           : CurrencyManagerScript::AddGems(*value);
    };
}

} // namespace

RewardAddAnimationScript::~RewardAddAnimationScript() {
    // OnDestroy calls this too; the Instance test in Unpublish keeps a late destructor from
    // clearing a newer fly-in.
    Unpublish();
}

void RewardAddAnimationScript::Awake() {
    // One payout per reward: a newer fly-in (the next scene's) takes the hooks over from
    // the one still alive in the scene that is going.
    if (Instance && Instance != this) Instance->Unpublish();
    // Set only after the old fly-in has let go, because its Unpublish resets Instance to null.
    Instance = this;
    m_coinRewardHook = CurrencyManagerScript::CoinRewardHook.Connect(
        [](std::string reward) { CurrencyRewardPayout(CurrencyType::Coin, reward); });
    m_gemsRewardHook = CurrencyManagerScript::GemsRewardHook.Connect(
        [](std::string reward) { CurrencyRewardPayout(CurrencyType::Gems, reward); });
}

void RewardAddAnimationScript::Start() {
    // A failed build ends the loop, and the pool can still grow on demand later. With the default
    // flight of 0.25 seconds and launches 0.05 seconds apart, about five icons are in the air at
    // once.
    for (int i = 0; i < StartPoolSize; ++i)
        if (!RewardAddAnimationSpawnFunction()) break;
}

void RewardAddAnimationScript::OnDestroy() {
    Unpublish();
}

void RewardAddAnimationScript::Unpublish() {
    m_coinRewardHook.Release();
    m_gemsRewardHook.Release();
    // A newer fly-in may have taken over already: leave its Instance.
    if (Instance == this) Instance = nullptr;
}

void RewardAddAnimationScript::RewardAddAnimationStart(const std::string& icon, engine::Vec3 iconscale,
                                                       engine::Node* startposition,
                                                       engine::Node* MovePosition,
                                                       const std::string& rewardamount, Clip sound,
                                                       AmountCallback extraamountvalueadd,
                                                       AmountCallback amountvalueadd) {
    const RewardSplit split = RewardSplit::Split(rewardamount);
    RewardAddAnimationScript* self = Instance;
    if (self && self->IsActiveAndEnabled()) {
        self->StartRoutine("RewardAmountAddAnimationStartTimeDelay",
                           self->RewardAmountAddAnimationStartTimeDelay(
                               icon, iconscale, startposition, MovePosition, split.iconCount,
                               std::move(sound), std::move(amountvalueadd), split.share));
        if (extraamountvalueadd) extraamountvalueadd(split.remainder);
        return;
    }
    // Nothing can fly here: the reward must not be lost, so it is all credited now.
    if (extraamountvalueadd) extraamountvalueadd(split.remainder);
    // One call per icon keeps the sum the same as in flight: 4 icons with a share of "25" make
    // four calls, 100 in all, besides the remainder.
    if (amountvalueadd)
        for (int i = 0; i < split.iconCount; ++i)
            amountvalueadd(split.share);
}

// Takes its strings and callback by value and its nodes as Refs, because it goes on after the
// caller has returned: ten icons need 9 x 0.05 = 0.45 seconds from the first launch to the last.
engine::Routine RewardAddAnimationScript::RewardAmountAddAnimationStartTimeDelay(
    std::string icon, engine::Vec3 iconscale, engine::Ref<engine::Node> startposition,
    engine::Ref<engine::Node> MovePosition, int totalItemSpawn, Clip sound, AmountCallback amountvalueadd,
    std::string amountvaluestore) {
    // Noted before the first wait, so a start node destroyed between launches is not mistaken for
    // none given; later icons then keep the default place instead of a random one.
    const bool hasStart = bool(startposition);
    for (int i = 0; i < totalItemSpawn; ++i) {
        RewardAddIconMoveScript* flying = GetRewardAddIconMoveScript();
        // The inner loop carries on with the same i, so shares already in flight are not credited
        // twice: failing at i = 3 of 10 credits the remaining 7.
        if (!flying) {
            // No icon can be made (a scene without the template or container): the shares
            // still count.
            if (amountvalueadd)
                for (; i < totalItemSpawn; ++i)
                    amountvalueadd(amountvaluestore);
            co_return;
        }
        engine::Random& random = GetEngine().GetRandom();
        engine::Vec3 place;
        if (!hasStart) {
            place = {random.Range(RandomXValue.x, RandomXValue.y),
                     random.Range(RandomYValue.x, RandomYValue.y), 0};
        } else if (engine::Node* start = startposition.Get()) {
            const engine::Vec3 origin = start->LocalPosition();
            const float dx = random.Range(-StartJitter, StartJitter);
            const float dy = random.Range(-StartJitter, StartJitter);
            place = {origin.x + dx, origin.y + dy, origin.z};
        }
        // Placed before SetData, which starts the tween from here and, without a target, takes
        // this position as the destination.
        flying->node().SetLocalPosition(place);
        flying->node().SetLocalScale(iconscale);
        // The target is read afresh at each launch; once destroyed it gives null, and the icon
        // lands where it is, still crediting its share.
        flying->SetData(MovePosition.Get(), icon, amountvaluestore, amountvalueadd, engine::Ease::InBack,
                        sound);
        co_await engine::Wait{LaunchInterval};
    }
}

RewardAddIconMoveScript* RewardAddAnimationScript::GetRewardAddIconMoveScript() {
    RewardAddIconMoveScript* free = nullptr;
    for (auto& entry : TempRewardAddIconMoveScript) {
        RewardAddIconMoveScript* icon = entry.Get();
        if (icon && !icon->node().ActiveInHierarchy()) {
            free = icon;
            break;
        }
    }
    if (!free) free = RewardAddAnimationSpawnFunction();
    // Activation is what marks the icon as taken; the next search would otherwise return it again.
    if (free) free->node().SetActive(true);
    return free;
}

RewardAddIconMoveScript* RewardAddAnimationScript::RewardAddAnimationSpawnFunction() {
    if (!currencyIconMoveScript || !RewardAddObjectParent || !RewardAddObjectParent->IsAlive())
        return nullptr;
    std::unique_ptr<engine::Node> tree = currencyIconMoveScript(GetEngine());
    if (!tree) return nullptr;
    auto* icon = tree->GetComponent<RewardAddIconMoveScript>();
    if (!icon) return nullptr;
    // At the container's own position and rotation.
    tree->SetLocalPosition({0, 0, 0});
    tree->SetLocalEulerAngles({0, 0, 0});
    tree->SetActive(false);
    RewardAddObjectParent->AddChild(std::move(tree));
    // The container owns the node and the pool holds only a Ref, so an icon destroyed with the
    // container gives null and the search skips it.
    TempRewardAddIconMoveScript.emplace_back(icon);
    return icon;
}

void RewardAddAnimationScript::CurrencyRewardPayout(CurrencyType currency, const std::string& reward) {
    const bool coin = currency == CurrencyType::Coin;
    CurrencyManagerScript* wallet = CurrencyManagerScript::Instance;
    const std::string icon = wallet ? wallet->GetCurrencyIconFunction(int32_t(currency)) : std::string{};
    const engine::Vec3 scale =
        wallet ? (coin ? wallet->CoinIconScale : wallet->GemsIconScale) : engine::Vec3::One();
    engine::Node* target =
        coin ? CurrencyManagerScript::GetCoinTargetPoint() : CurrencyManagerScript::GetGemsTargetPoint();
    Clip clip = coin ? economy_slots::GetCoinCounterAudioClip() : economy_slots::GetGemsCounterAudioClip();
    RewardAddAnimationStart(icon, scale, nullptr, target, reward, std::move(clip),
                            WalletCallback(currency, true), WalletCallback(currency, false));
    // Runs once per reward as the launches begin, however many icons the split gives, and also
    // when the shares were credited directly.
    RewardBlastParticleControllerScript::RewardBlastParticlePlay(icon);
}

} // namespace game
