/*
 * Assembles the spin wheel under one node and wires its parts together through the manager's
 * events. The components don't hold each other: the wheel raises an event, and the binding made
 * here passes it to the component that charges, shows the advertisement, grants the reward or
 * plays the sound. Content values are copied into the components first, then the sector rewards,
 * then the bindings.
 */
#include "game/features/spin_wheel/SpinWheelBuilder.h"

#include "game/features/FeatureButtonWidgets.h"
#include "game/features/content/FeatureContent.h"
#include "game/features/spin_wheel/SpinWheelCurrencyScript.h"
#include "game/features/spin_wheel/SpinWheelManagerScript.h"
#include "game/features/spin_wheel/SpinWheelOpenButtonScript.h"
#include "game/features/spin_wheel/SpinWheelRewardShowScript.h"
#include "game/features/spin_wheel/SpinWheelSoundScript.h"
#include "game/features/spin_wheel/SpinWheelWatchAdScript.h"

namespace game::features {

namespace {
// `op` of the component behind `ref`, while it lives.
template <class T, class... Args> auto Call(engine::Ref<T> ref, void (T::*op)(Args...)) {
    // The returned closure holds a Ref, not a pointer, so a reward callback or event that outlives
    // its component does nothing instead of reaching a destroyed object.
    return [ref, op](Args... args) {
        if (T* t = ref.Get()) (t->*op)(std::forward<Args>(args)...);
    };
}
} // namespace

void BuildSpinWheel(engine::Node& root) {
    engine::Node* node = root.CreateChild("SpinWheel");
    auto* manager = node->AddComponent<SpinWheelManagerScript>();
    auto* currency = node->AddComponent<SpinWheelCurrencyScript>();
    auto* watchAd = node->AddComponent<SpinWheelWatchAdScript>();
    auto* rewardShow = node->AddComponent<SpinWheelRewardShowScript>();
    auto* sound = node->AddComponent<SpinWheelSoundScript>();

    const SpinWheelContent& content = FeatureContent::Get().spinWheel;
    // Must be set before the component's Start, which copies it into the static price that the
    // charge and the popup read.
    currency->CurrencyRequiredforSpin = content.currencyRequiredforSpin;
    watchAd->MaxAdWatch = content.maxAdWatch;
    engine::Ref<SpinWheelRewardShowScript> grant(rewardShow);
    // The order of the content is the order of the sectors, since the popup later fills the wheel
    // from this vector front to back. Gems and coins differ only in the grant method bound here;
    // the amount is passed when the reward is paid.
    for (const RewardContent& sector : content.sectors)
        manager->spinWheelReward.push_back(
            {sector.title, sector.amount, sector.icon,
             sector.kind == RewardKind::Gems ? std::function<void(int32_t)>(Call(grant, &SpinWheelRewardShowScript::GemsRewardAdd))
                                              : std::function<void(int32_t)>(Call(grant, &SpinWheelRewardShowScript::CoinRewardAdd))});

    EventClass& events = manager->eventClass;
    engine::Ref<SpinWheelSoundScript> sounds(sound);
    // The manager keeps each connection, so the bindings last as long as the events they belong
    // to.
    manager->KeepBinding(events.SpinWheelPointerSoundPlay.Connect(Call(sounds, &SpinWheelSoundScript::SpinWheelPointerSound)));
    manager->KeepBinding(events.ButtonClickSoundPlay.Connect(Call(sounds, &SpinWheelSoundScript::ButtonClickSound)));
    manager->KeepBinding(events.SpinStart.Connect(Call(sounds, &SpinWheelSoundScript::SpinWheelSoundStart)));
    manager->KeepBinding(events.SpinStop.Connect(Call(sounds, &SpinWheelSoundScript::SpinWheelSoundStop)));
    manager->KeepBinding(events.BuySpin.Connect(
        Call(engine::Ref<SpinWheelCurrencyScript>(currency), &SpinWheelCurrencyScript::SpinBuyFunction)));
    manager->KeepBinding(events.WatchAdSpin.Connect(
        Call(engine::Ref<SpinWheelWatchAdScript>(watchAd), &SpinWheelWatchAdScript::WatchAdFunction)));
    manager->KeepBinding(events.RewardShowOrClaim.Connect(Call(grant, &SpinWheelRewardShowScript::RewardShowFunction)));
}

void BuildSpinWheelButton(engine::Node& column, engine::Vec2 position) {
    const FeatureButton button =
        AddFeatureButton(column, "SpinWheelButton", {"ui/spin_wheel_button", {150, 150}}, position, "Spin");
    button.node->AddComponent<SpinWheelOpenButtonScript>();
}

} // namespace game::features
