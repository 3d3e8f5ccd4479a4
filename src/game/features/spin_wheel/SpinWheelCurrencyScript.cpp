/*
 * Charges gems for a spin and reports the outcome through the caller's callbacks; the gems are
 * taken before the success callback starts the wheel.
 */
#include "game/features/spin_wheel/SpinWheelCurrencyScript.h"

#include "game/economy/CurrencyManagerScript.h"
#include "game/features/spin_wheel/SpinWheelManagerScript.h"

namespace game {

void SpinWheelCurrencyScript::SpinBuyFunction(const std::function<void()>& successfullybuy,
                                              const std::function<void()>& failedbuy) {
    // Holding exactly the price is enough: 10 gems at a price of 10 leaves 0.
    if (CurrencyManagerScript::GetGemsSave() < TempCurrencyRequiredforSpin) {
        if (failedbuy) failedbuy();
        if (SpinWheelManagerScript::Instance) SpinWheelManagerScript::Instance->eventClass.WarningPopup();
        return;
    }
    CurrencyManagerScript::SubGems(TempCurrencyRequiredforSpin);
    if (successfullybuy) successfullybuy();
}

} // namespace game
