#pragma once
#include <filesystem>

namespace runway {

class ScenarioRunner;

// The tour's own script commands, beside the game's:
//
//   set-mode N     the theme of the next dress-up (0 Casual, 1 Party, 2 Beach, 3 Winter),
//                  as the mode roulette leaves it, so a tour can show every theme's
//                  catalogue without depending on where the roulette stops
//   drag-across PATH
//                  swipes right to left through the middle of the node at PATH
//   hold-save-lock another program takes the save file's write lock (`saveFile`) and
//                  keeps it for the rest of the run, as a save inspector writing would
void AddTourCommands(ScenarioRunner& runner, const std::filesystem::path& saveFile);

} // namespace runway
