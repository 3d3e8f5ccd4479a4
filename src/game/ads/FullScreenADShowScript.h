#pragma once
#include "engine/core/Component.h"

namespace game {

// Paces interstitial and app-open ads: at most one per AdShowTime seconds after the latest
// full-screen ad or reward, and none until the first gameplay tutorial is done. Every run
// starts with a cool-down (the flag is not saved).
class FullScreenADShowScript : public engine::Component {
public:
    float AdShowTime = 30;
    // True when the cool-down has run out.
    bool ShowAdCheck = true;

    static constexpr const char* TimerRoutine = "TimerStartTimeDelay";

    // One full-screen ad if allowed: the interstitial or the app-open ad, drawn evenly.
    // The drawn format restarts the cool-down only when it is ready and shown.
    void ShowAD();
    // (Re)starts the cool-down from now.
    void TimerStart();

protected:
    void Start() override;

private:
    engine::Routine TimerStartTimeDelay();
};

} // namespace game
