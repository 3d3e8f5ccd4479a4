#pragma once
#include "engine/core/Math.h"
#include "engine/core/Node.h"

#include <string>

namespace game {

class CharacterBodyBase;

// How BuildCharacter makes a character.
struct CharacterOptions {
    std::string name = "Character";
    // The root's local position and uniform scale (1 draws the body 600 x 1400 px).
    engine::Vec3 position{};
    float scale = 1;
    // Added to every layer of BodyParts.h. Two characters side by side draw part by part
    // in layer order; give one a base 100 higher to keep it whole on top.
    int sortingOrder = 100;
    // Adds the player's rig (CharacterBodyScript) on the root, wired to the parts. Off for
    // the rival and the vote screen, which add their own CharacterBodyBase and call
    // WireCharacterBody.
    bool playerRig = true;
    // Put-on animators (a scale pop) and sparkle bursts on every part.
    bool putOnEffects = true;
    // The score badge above the head, on a canvas of its own (see BuildCharacter).
    bool scoreBadge = true;
    int scoreCanvasOrder = 1;
};

// Builds a character under `parent` (live or dormant; the tree is made whole before it is
// attached) and returns its root. Every part starts empty (no picture, zero scale) until a
// controller dresses it. Node paths below the root:
//   Figure                         animator "Idle"/"Show" (a hop whose events play the
//                                  confetti), CharacterAnimationPlayScript
//   Figure/Body                    the body sprite
//   Figure/Hair, Figure/Top ...    body parts in BodyParts.h order (MainBody), each with
//                                  Sprite (PartSprite) and Sparkle (ParticleObject)
//   Figure/Face                    the face sprite; Figure/Face/Lipstick ... the face parts (Face)
//   ScoreCanvas/ScoreObject        the badge (hidden by the rig at its first frame), with
//   ScoreCanvas/ScoreObject/ScoreText  its label
// The badge is an interface element: its canvas sits on the character, so it follows the
// character's moves and scale. That holds because the stage camera maps one world unit to
// one layout unit at the origin (BuildStage); under another camera leave it out.
engine::Node* BuildCharacter(engine::Node* parent, const CharacterOptions& options = {});

// Fills a rig's Body, MainBody, Face, ScoreObject and ScoreText from a character built by
// BuildCharacter (missing pieces stay null).
void WireCharacterBody(CharacterBodyBase& rig, engine::Node& character);

// The state of the character's Figure animator that hops and plays the confetti.
inline constexpr const char* CharacterShowState = "Show";
// The put-on state of every part.
inline constexpr const char* PartPutOnState = "PutOn";

} // namespace game
