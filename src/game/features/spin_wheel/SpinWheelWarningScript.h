#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

// The not-enough-gems notice of the wheel: a small card over the wheel's buttons that
// shows Title and Description for a moment. It answers the wheel's warning event while
// enabled.
class SpinWheelWarningScript : public engine::Component {
public:
    std::string Title = "Not enough gems";
    std::string Description = "Watch an advertisement for a free spin";
    // The card, its two labels.
    engine::Node* Card = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* DescriptionText = nullptr;

    static constexpr float ShowTime = 2.f;

    void WarningPopupOpen();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine HideLater();
    engine::Connection m_warning;
};

} // namespace game
