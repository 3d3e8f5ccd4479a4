#pragma once
#include <cstdint>

// The wallet's arithmetic as plain functions, shared by the wallet and the balance
// simulator: totals are int32 and stop at its limits rather than wrap.
namespace game::wallet_rules {

// `value` held at the int32 limits.
int32_t Saturate(int64_t value);
// A balance after a credit or a spend of `amount`.
int32_t Credited(int32_t balance, int32_t amount);
int32_t Spent(int32_t balance, int32_t amount);
// A purchase goes ahead when the balance covers the whole price.
bool CanAfford(int32_t balance, int32_t price);

} // namespace game::wallet_rules
