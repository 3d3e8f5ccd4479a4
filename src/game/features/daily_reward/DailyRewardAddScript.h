#pragma once
#include "engine/core/Component.h"

#include <cstdint>

namespace game {

// Grants a calendar reward with its effects: a burst with the currency's icon, the fly-in
// into the header (which credits the wallet) and the currency's sound.
class DailyRewardAddScript : public engine::Component {
public:
    void CoinAdd(int32_t coin);
    void GemsAdd(int32_t gems);
};

} // namespace game
