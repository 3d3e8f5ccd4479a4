#pragma once
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <functional>

namespace game {

// The fixed transitions panels open and close with: a backdrop fading in while an inner
// panel grows from nothing with an overshoot, or a whole group fading. Stateless; the
// tweens are bound to the objects they change, so a close whose objects are destroyed
// meanwhile completes nothing. Opens restart from the closed look (alpha 0, scale 0);
// closes start from wherever the objects are. A later call does not cancel an earlier
// one's tweens. Durations in seconds.
class PanelOpenClose {
public:
    static constexpr float TransitionTime = 0.35f;
    // The alpha a backdrop fades in to.
    static constexpr float BackdropAlpha = 0.8f;

    // Shows `mainpanel`, fades `bg` in from 0 and grows `innerpanel` from 0 with an
    // out-back ease; shows `particleeffect` when given (a close never hides it again).
    static void PanelOpen(engine::Node& mainpanel, engine::Image& bg, engine::Node& innerpanel,
                          engine::Node* particleeffect);
    // Fades `bg` out and shrinks `innerobject` with an in-back ease; hides `mainobject`
    // when the shrink completes.
    static void PanelClose(engine::Node& mainobject, engine::Image& bg, engine::Node& innerobject);

    // The same open without a main panel to show.
    static void PanelOpen(engine::Image& bg, engine::Node& innerpanel, engine::Node* particleeffect);
    // The same close, calling `closecallback` (if any) when the shrink completes.
    static void PanelClose(engine::Image& bg, engine::Node& innerobject, std::function<void()> closecallback);

    // Shows `mainpanel` (visible at alpha 0 in the same frame) and fades the group in.
    static void PanelOpen(engine::Node& mainpanel, engine::CanvasGroup& canvasgroup);
    // Fades the group out, then hides `mainobject`.
    static void PanelClose(engine::Node& mainobject, engine::CanvasGroup& canvasgroup);
};

} // namespace game
