#pragma once
#include "tools/runway-sim/lib/SimContent.h"

#include <cstdint>
#include <ostream>
#include <string>

// Plays looks through the real headless game (main menu, match popup, dress-up through the
// scenario commands, judging, results) and compares each score, outcome and payment with
// what the simulator's rules give for the same look.
namespace runway::sim {

struct CrossCheckResult {
    bool ok = true;
    int looks = 0;       // looks played and compared
    std::string message; // the first difference, naming the look
};

// `looks` looks, alternating single player and versus, at seeded random levels, with
// seeded random items (priced ones unlocked in the save first). `progress`, when given,
// gets one line per look. Needs no other game session alive.
CrossCheckResult RunCrossCheck(const SimContent& content, const std::string& assetsDir, int looks, uint64_t seed,
                               std::ostream* progress = nullptr);

} // namespace runway::sim
