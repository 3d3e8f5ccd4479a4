#pragma once
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>

namespace game {

// The price of a spin in gems, and the paid spin's charge.
class SpinWheelCurrencyScript : public engine::Component {
public:
    int32_t CurrencyRequiredforSpin = 10;
    // The price in force, copied from the component on its first frame.
    static inline int32_t TempCurrencyRequiredforSpin = 0;
    static inline engine::ResetHook TempCurrencyReset{[] { TempCurrencyRequiredforSpin = 0; },
                                                      [] { return TempCurrencyRequiredforSpin == 0; }};

    // Too few gems: `failedbuy`, then the warning event. Otherwise the price is taken and
    // `successfullybuy` spins.
    void SpinBuyFunction(const std::function<void()>& successfullybuy, const std::function<void()>& failedbuy);
    static int32_t GetRequiredSpinCurrency() { return TempCurrencyRequiredforSpin; }

protected:
    void Start() override { TempCurrencyRequiredforSpin = CurrencyRequiredforSpin; }
};

} // namespace game
