#pragma once

namespace runway {

class ScenarioRunner;

// Commands that drive the game itself, beside the runner's general ones:
//
//   reward coins|gems AMOUNT   grants a reward through the reward presentation (its popup,
//                              then the fly-in into the currency header)
//   ads SETTINGS               the test ads as --ads takes them ("fill=0.3,load=2", "on",
//                              "off"); starts the ad manager when there is none yet and ads
//                              are on. "off" only before the ad manager runs.
void AddGameCommands(ScenarioRunner& runner);

} // namespace runway
