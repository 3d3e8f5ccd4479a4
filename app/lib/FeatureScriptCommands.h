#pragma once

namespace runway {

class ScenarioRunner;

// Commands for the retention features' screens:
//
//   daily-claim plain|ad   claims today's calendar reward (ad: with the multiplier, as
//                          after a watched advertisement); fails when none is ready
//   spin SECTOR            a paid spin of the open wheel that stops on SECTOR
//   vote OPTION            votes for OPTION on the open vote screen
void AddFeatureCommands(ScenarioRunner& runner);

} // namespace runway
