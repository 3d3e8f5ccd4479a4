#pragma once

namespace runway {

class ScenarioRunner;

// Commands that drive the game itself, beside the runner's general ones:
//
//   reward coins|gems AMOUNT   grants a reward through the reward presentation (its popup,
//                              then the fly-in into the currency header)
//   drag FROM_X FROM_Y TO_X TO_Y SECONDS
//                              presses the pointer at FROM, moves it in a straight line to
//                              TO over SECONDS of frames and releases it there (layout
//                              units: origin at the screen's centre, y up, 1080 x 1920)
//   dump [PATH]                prints the node tree under PATH (the scene's root without
//                              one): each node's path, active flag, text and screen
//                              rectangle, so a tester can find what to tap
//   ads SETTINGS               the test ads as --ads takes them ("fill=0.3,load=2", "on",
//                              "off"); starts the ad manager when there is none yet and ads
//                              are on. "off" only before the ad manager runs.
//   and the match's commands (MatchScriptCommands.h)
// and the retention features' commands (FeatureScriptCommands.h).
void AddGameCommands(ScenarioRunner& runner);

} // namespace runway
