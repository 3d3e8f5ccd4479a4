#pragma once

namespace runway {

class GameSession;
class ScenarioRunner;

// Commands that play a match in the gameplay scene through its real buttons, so that a
// script needs no node paths:
//
//   start-match single|versus LEVEL REQUIRED WIN LOSE
//                          what the level-start popup does on the main menu: sets the
//                          match state for level LEVEL (from 0) with its required score
//                          and rewards, and opens the single-player or versus match popup
//   wear CATEGORY ITEM     dress-up: shows the clothing category (its index, or its name
//                          in any case: "hair", "Top", ...) and taps item ITEM (from 0) of its strip,
//                          scrolled into view; back from the makeup area first if needed.
//                          Fails for a locked item (its buy popup is closed again).
//   makeup CATEGORY ITEM   the same in the makeup area, switching to it first if needed
//   preview                taps the preview button and waits for the confirm dialog
//   confirm                taps the confirm dialog's confirm button
//   expect-result win|lose waits (up to 60 s of game time) for the results popup, then
//                          checks that it shows that outcome
void AddMatchCommands(ScenarioRunner& runner, GameSession& session);

} // namespace runway
