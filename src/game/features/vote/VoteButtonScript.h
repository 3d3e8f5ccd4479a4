#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// One vote option's button.
class VoteButtonScript : public engine::Component {
public:
    engine::Image* Icon = nullptr;
    int32_t ID = 0;
    std::function<void(int32_t, engine::Node*)> VoteCallBack;

    void SetData(int32_t id, std::string icon, std::function<void(int32_t, engine::Node*)> votecallback);
    // The click handler: votes for this option.
    void VoteFunction();

protected:
    void Awake() override;

private:
    engine::Connection m_click;
};

} // namespace game
