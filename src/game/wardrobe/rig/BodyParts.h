#pragma once
#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <string_view>

// The character rig's layout: which body part and face part sits at which index, the
// drawing layer of each, and where the body and face are. The catalogue's
// `BodyPartIndex` (clothing) and category index (makeup) point into these tables.
//
// Units: one unit is one reference px of the art at the character's own scale 1; the
// body's centre is the origin of the body parts, the face's centre that of the face
// parts. These tables follow assets/art/wardrobe_manifest.json (its category order and
// layer_order); validate-content checks that they still agree.
namespace game::rig {

// Body parts in the order of the manifest's clothing categories.
inline constexpr int32_t BodyPartCount = 7;
inline constexpr std::array<std::string_view, BodyPartCount> BodyPartNames{
    "hair", "top", "bottom", "dress", "shoes", "bag", "jewellery"};
inline constexpr std::array<int, BodyPartCount> BodyPartLayers{13, 8, 7, 9, 10, 11, 12};

// Face parts in the order of the manifest's makeup categories (face part = makeup
// category index).
inline constexpr int32_t FacePartCount = 5;
inline constexpr std::array<std::string_view, FacePartCount> FacePartNames{"lipstick", "eyeshadow", "blush",
                                                                           "eyeliner", "lashes"};
inline constexpr std::array<int, FacePartCount> FacePartLayers{6, 3, 2, 4, 5};

inline constexpr int BodyLayer = 0;
inline constexpr int FaceLayer = 1;
// Above every garment: put-on sparkles and the character's effects.
inline constexpr int EffectLayer = 20;

inline constexpr const char* BodySprite = "character/body";
inline constexpr engine::Vec2 BodySize{600, 1400};
inline constexpr const char* FaceSprite = "character/face";
inline constexpr engine::Vec2 FaceSize{188, 164};
inline constexpr engine::Vec3 FacePosition{0, 490, 0};

} // namespace game::rig
