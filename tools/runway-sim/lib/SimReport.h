#pragma once
#include "tools/runway-sim/lib/Simulator.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// What runway-sim prints and writes: the per-level table, the CSVs and where the curve
// stalls.
namespace runway::sim {

struct StallOptions {
    double minWinRate = 0.25;    // a reached level won less often than this stalls
    int32_t withinMatches = 200; // an item no strategy affords within this many matches stalls
};

// The matches after which half the players could afford the item; -1 when more than half
// never could.
int32_t MedianAfford(const std::vector<int32_t>& perPlayer);

// The lines naming every stall: levels won too seldom (per strategy), levels a strategy
// never reached, and priced items no strategy affords in time. Empty when the curve flows.
std::vector<std::string> FindStalls(const SimContent& content, const std::vector<StrategyStats>& runs,
                                    const StallOptions& options);

// A Markdown table, one row per level.
void WriteTable(std::ostream& out, const SimContent& content, const std::vector<StrategyStats>& runs);
// A Markdown table, one row per priced item: its price and score, and per strategy the
// median matches until a player's balance first covers the price.
void WriteItemTable(std::ostream& out, const SimContent& content, const std::vector<StrategyStats>& runs);
// One row per strategy and level.
void WriteLevelCsv(std::ostream& out, const SimContent& content, const std::vector<StrategyStats>& runs);
// One row per priced item: its price and score, and per strategy the median matches to afford it.
void WriteItemCsv(std::ostream& out, const SimContent& content, const std::vector<StrategyStats>& runs);

} // namespace runway::sim
