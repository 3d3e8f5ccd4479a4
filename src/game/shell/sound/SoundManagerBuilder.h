#pragma once

namespace engine {
class Engine;
class Node;
} // namespace engine

namespace game {

// The sound manager of a scene ("SoundManager" under the scene's root): the effect-source
// template, the music source playing the menu music on a loop, and every named clip from
// assets/sounds/. In a scene loaded after the first, this copy gives way to the one that
// persists.
void BuildSoundManager(engine::Node& root, engine::Engine& engine);

} // namespace game
