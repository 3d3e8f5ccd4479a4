#pragma once
#include <cstdint>

// How the retention features pay a reward: a burst with the currency's icon, the fly-in
// into the currency header (which credits the wallet as the icons land) and the currency's
// blast sound when there is a sound manager.
namespace game::features {

void GrantCoins(int32_t amount);
void GrantGems(int32_t amount);

} // namespace game::features
