#pragma once

namespace engine {
class Engine;
class Node;
} // namespace engine

namespace game {

// The shell's services every scene holds under its root: the sound manager (the first
// one persists), "Analytics" (initializes the analytics service on its first frame) and
// "InternetConnection" (answers the wait-for-network slot).
void BuildShellServices(engine::Node& root, engine::Engine& engine);

// "LocalNotifications", in the first scene of a run only: replaces the reminder schedule
// once per start (entries from assets/data/notifications.json) and lives on.
void BuildLocalNotifications(engine::Node& root, engine::Engine& engine);

} // namespace game
