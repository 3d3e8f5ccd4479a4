#pragma once
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/render/DrawList.h"

namespace engine {
class Camera;
}

namespace game::look_snapshot {

// A saved look is the reference screen's frame of the stage (1080 x 1920 layout units
// around the camera's centre) at two pixels a unit: a portrait picture that shows the
// whole figure on the backdrop, the same on every screen shape.
inline constexpr engine::Vec2 FrameSize{1080, 1920};
inline constexpr int PixelsPerUnit = 2;
inline constexpr int PictureWidth = int(FrameSize.x) * PixelsPerUnit;
inline constexpr int PictureHeight = int(FrameSize.y) * PixelsPerUnit;

// The draw list of a look's picture, in the frame's layout space: every shown sprite of
// `stage` and of `character`, in sorting order (equal orders in tree order), through
// `camera`, cleared to the camera's colour. The character stands at `standAt` (its local
// position under its parent) whatever place the match has moved it to, and a backdrop
// that grows to cover a taller or wider screen is drawn at its own size, which covers
// the frame. Particles (sparkles, confetti) and interface elements (the score badge) are
// left out: the picture is the look, not the moment.
engine::DrawList BuildLookPicture(const engine::Camera& camera, const engine::Node& stage,
                                  const engine::Node& character, engine::Vec3 standAt);

} // namespace game::look_snapshot
