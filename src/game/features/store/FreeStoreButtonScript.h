#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// One free-currency offer of the store: its amount is granted after a rewarded
// advertisement watched to the end, as often as the player likes.
class FreeStoreButtonScript : public engine::Component {
public:
    engine::Text* AmountText = nullptr;
    engine::Image* Icon = nullptr;
    int32_t Amount = 0;
    std::function<void(int32_t)> RewardCallBack;

    void DataSet(int32_t amount, std::string icon, std::function<void(int32_t)> rewardcallback);
    // The button's click handler. Without an ad manager nothing is granted.
    void WatchAdFunction();
    void WatchAdRewardReceive();
};

} // namespace game
