#pragma once

// The game's scenes, by the names they load under.
namespace game::scene_names {
// The first scene of a run: shows the logo while the main menu loads.
inline constexpr const char* Splash = "Splash";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* GamePlay = "GamePlay";
} // namespace game::scene_names
