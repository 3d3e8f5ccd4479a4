#pragma once

namespace engine {
class Engine;
class Node;
} // namespace engine

namespace game {

// The shell's services every scene holds under its root: the sound manager (the first
// one persists), "Analytics" (initializes the analytics service on its first frame) and
// "LocalNotifications" (replaces the reminder schedule once per start).
void BuildShellServices(engine::Node& root, engine::Engine& engine);

} // namespace game
