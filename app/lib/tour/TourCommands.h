#pragma once

namespace runway {

class ScenarioRunner;

// The tour's own script commands, beside the game's:
//
//   set-mode N     the theme of the next dress-up (0 Casual, 1 Party, 2 Beach, 3 Winter),
//                  as the mode roulette leaves it, so a tour can show every theme's
//                  catalogue without depending on where the roulette stops
void AddTourCommands(ScenarioRunner& runner);

} // namespace runway
