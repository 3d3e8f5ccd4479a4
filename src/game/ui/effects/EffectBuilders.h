#pragma once
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/effects/LoadingDotScript.h"
#include "game/ui/effects/UIAnimation.h"
#include "game/ui/effects/UIEffectScript.h"

// Builders that put the interface effects on scene objects, for the scene and popup
// builders. Sizes in layout units.
namespace game::effects {

// A light sweep over `buttonNode` (its rectangle): a clipped overlay "Sweep" (RectMask)
// with the highlight band "Highlight", and the UIAnimation on the button's node, gated by
// `button` when given. Add it after the button's label so the band passes over it.
UIAnimation* AddLightSweep(engine::Node& buttonNode, engine::Button* button);

// The touch effect ("TouchEffect", full screen) under `canvasNode`: the tap burst
// "TapBurst" (sparkles and a ring) and the trail "Trail". Neither takes the pointer. Put
// it on a canvas above the others so the effect shows over everything.
UIEffectScript* AddTouchEffect(engine::Node& canvasNode);

// The cycling "Loading" dots on an existing label.
LoadingDotScript* AddLoadingDots(engine::Text& label);

} // namespace game::effects
