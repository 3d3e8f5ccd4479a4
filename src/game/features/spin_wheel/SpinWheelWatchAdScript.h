#pragma once
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// The spins paid with an advertisement, at most MaxAdWatch per calendar day. The day's
// count is an integer straight in the preferences store; the day clock sets it to 0.
class SpinWheelWatchAdScript : public engine::Component {
public:
    int32_t MaxAdWatch = 3;
    // The limit in force, copied from the component on its first frame (0 until then).
    static inline int32_t TempMaxWatchAd = 0;
    static inline engine::ResetHook TempMaxWatchAdReset{[] { TempMaxWatchAd = 0; }, [] { return TempMaxWatchAd == 0; }};
    static inline std::string SpinWheelWatchADCounterSaveString = "SpinWheelWatchADCounterSaveString";

    // Shows a rewarded advertisement that ends in `rewardreceivecallback`, while the day's
    // advertisement spins are not used up. Without an ad manager nothing happens.
    void WatchAdFunction(std::function<void()> rewardreceivecallback);
    static int32_t GetWatchAdCounterValue();
    // Adds 1 to the day's count.
    static void SetWatchAdCounterValue();
    static void ResetWatchAdValue();
    // True while the day's count is below the limit.
    static bool WatchAdButtonStatus();

protected:
    void Start() override { TempMaxWatchAd = MaxAdWatch; }
};

} // namespace game
