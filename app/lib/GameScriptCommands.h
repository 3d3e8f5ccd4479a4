#pragma once

namespace runway {

class GameSession;
class ScenarioRunner;

// Commands that drive the game itself, beside the runner's general ones:
//
//   reward coins|gems AMOUNT   grants a reward through the reward presentation (its popup,
//                              then the fly-in into the currency header)
//   and the match's commands (MatchScriptCommands.h)
void AddGameCommands(ScenarioRunner& runner, GameSession& session);

} // namespace runway
