#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace game {

// One option's vote count on the board that slides in after a vote.
class VoteShowScript : public engine::Component {
public:
    engine::Image* Icon = nullptr;
    engine::Text* AmountText = nullptr;
    int32_t Amount = 0;

    static constexpr float GrowDelay = 0.5f, GrowTime = 0.3f, GrowScale = 2.f;

    void SetData(std::string icon, int32_t amount);
    // The player's own vote: the count swells, goes up by one and settles.
    void VoteUpdate();
};

} // namespace game
