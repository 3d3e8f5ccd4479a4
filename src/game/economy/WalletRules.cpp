/*
 * Computes int32 balances in 64 bits and clamps results to the int32 range instead of letting them
 * wrap.
 */
#include "game/economy/WalletRules.h"

#include <algorithm>
#include <limits>

namespace game::wallet_rules {

int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t Credited(int32_t balance, int32_t amount) {
    // Widening must come before the addition: 2147483647 + 1 is then clamped back to 2147483647.
    return Saturate(int64_t{balance} + amount);
}

int32_t Spent(int32_t balance, int32_t amount) {
    return Saturate(int64_t{balance} - amount);
}

bool CanAfford(int32_t balance, int32_t price) {
    return balance >= price;
}

} // namespace game::wallet_rules
