#pragma once
#include <cstdint>

namespace game {

// The two currencies. The value is also the index of the currency's icon in the wallet's
// CurrencyIcon. The underlying type is fixed, so any int32 converts to a CurrencyType;
// operations that take one treat values other than these two as "no currency".
enum class CurrencyType : int32_t {
    Coin = 0,
    Gems = 1,
};

} // namespace game
