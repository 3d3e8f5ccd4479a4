#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace game {

class CharacterMoveController;

// The gameplay stage: the world the characters stand in. Its camera maps one world unit to
// one layout unit with the world's origin at the screen's centre, so world positions are
// layout positions: the character's art is drawn at its reference px, the badge canvas on
// the character lines up, and a flying score on a canvas can head for a part's world
// position as it is.
namespace stage {

inline constexpr float CameraOrthographicSize = engine::Engine::LayoutHeight / 2;
// World sprites draw by sorting order: the backdrop, the light, then the characters
// (CharacterOptions::sortingOrder 100 and up).
inline constexpr int BackgroundOrder = -100;
inline constexpr int SpotlightOrder = -90;

// The backgrounds' floor line (y 1350 of the 1920-px art, from the top) in layout units.
inline constexpr float FloorFromTop = 1350;
inline constexpr float FloorY = engine::Engine::LayoutHeight / 2 - FloorFromTop;
// The character's size on the stage, and where it stands with its feet on the floor
// (the feet sit about 715 px below the body's centre at scale 1).
inline constexpr float CharacterScale = 0.72f;
inline constexpr float CharacterY = FloorY + 715 * CharacterScale;

// The five places of CharacterMoveController (local positions under the scene root).
inline constexpr engine::Vec3 DefaultPosition{0, CharacterY, 0};
// A little lower while the confirm dialog is up, clear of the header.
inline constexpr engine::Vec3 PreviewPosition{0, CharacterY - 60, 0};
// Lower still with the makeup panel open: the face comes to the middle of the screen.
inline constexpr engine::Vec3 MakeupPosition{0, CharacterY - 280, 0};
// Versus: the player on the left, the rival at RivalPosition.
inline constexpr engine::Vec3 ResultShowPosition{-262, CharacterY, 0};
inline constexpr engine::Vec3 RivalPosition{262, CharacterY, 0};
inline constexpr engine::Vec3 SingleResultShowPosition{0, CharacterY, 0};

inline constexpr const char* SpotlightSprite = "stage/spotlight";
inline constexpr engine::Vec2 SpotlightSize{700, 1600};
// The spotlight's pool of light (near the bottom of its art) lies under the feet.
inline constexpr engine::Vec3 SpotlightPosition{0, FloorY + SpotlightSize.y / 2 - 110, 0};

} // namespace stage

// Builds "Stage" under the scene's root and returns it:
//   Stage/StageCamera   the orthographic camera (above)
//   Stage/Background    the backdrop, BackgroundSelectManagerScript picking one of
//                       stage/background_0 .. 3 each time it is enabled
//   Stage/Spotlight     the light over the place where the character stands
engine::Node* BuildStage(engine::Node* sceneRoot);

// Adds "CharacterMover" under `parent`: a CharacterMoveController over `character` with
// the stage's five places.
CharacterMoveController* AddCharacterMover(engine::Node* parent, engine::Node* character);

} // namespace game
