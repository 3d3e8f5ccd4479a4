#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// One sector of the wheel: its reward's icon and title, and the highlight shown when the
// wheel stops on it.
class SpinWheelItemScript : public engine::Component {
public:
    engine::Node* HighlightObject = nullptr;
    engine::Text* RewardText = nullptr;
    engine::Image* RewardImage = nullptr;
    int32_t Reward = 0;
    std::function<void(int32_t)> RewardCallBack;

    void DataSet(std::string icon, std::string rewardtitle, int32_t reward, std::function<void(int32_t)> rewardcallback);
    // The wheel stopped here: the highlight, and the reward handed to the presentation.
    void PlayHit();
    void HighlightObjectDisable();

protected:
    void OnDisable() override { HighlightObjectDisable(); }
};

} // namespace game
