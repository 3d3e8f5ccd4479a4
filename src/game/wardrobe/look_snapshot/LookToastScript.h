#pragma once
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace game::look_snapshot {

// A short message that comes and goes by itself: a card at the top of the screen fades
// in, stays a few seconds and fades out. It takes no taps, so nothing behind it is ever
// blocked. A new message replaces the one showing and starts its time again.
class LookToastScript : public engine::Component {
public:
    // --- scene fields ---
    engine::Node* Panel = nullptr;            // hidden while no message shows
    engine::CanvasGroup* Group = nullptr;     // on Panel; its alpha fades
    engine::Text* MessageText = nullptr;
    engine::Image* Icon = nullptr;            // tinted by the kind of message

    // Seconds: fading in, staying, fading out (real time, so a paused game still clears it).
    static constexpr float FadeInTime = 0.25f;
    static constexpr float ShowTime = 4.0f;
    static constexpr float FadeOutTime = 0.35f;

    // `fade` false shows the card at once (a message for the very next frame).
    void Show(const std::string& message, bool failure, bool fade = true);
    bool Showing() const { return Panel && Panel->ActiveSelf(); }

private:
    engine::Routine HideLater();
};

// Builds "LookToastCanvas" under the scene's root (above every popup, under the fade and
// the loading screen) with its card hidden, and returns the toast.
LookToastScript* BuildLookToast(engine::Node& root);

} // namespace game::look_snapshot
