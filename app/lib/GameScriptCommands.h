#pragma once

namespace runway {

class ScenarioRunner;

// Commands that drive the game itself, beside the runner's general ones:
//
//   reward coins|gems AMOUNT   grants a reward through the reward presentation (its popup,
//                              then the fly-in into the currency header)
// and the retention features' commands (FeatureScriptCommands.h).
void AddGameCommands(ScenarioRunner& runner);

} // namespace runway
