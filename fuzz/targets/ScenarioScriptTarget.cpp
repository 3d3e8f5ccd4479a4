#include "app/lib/GameSession.h"
#include "app/lib/ScenarioRunner.h"
#include "fuzz/targets/FuzzTargets.h"

#include <sstream>

namespace runway::fuzz {

std::string ScenarioScript(Input data) {
    // A headless session per input, for its command table: sessions own the game's
    // process-wide state one at a time, and one opens and closes in about 25 us.
    GameSession session;
    const ScenarioRunner runner(session);
    std::istringstream in{std::string(Text(data))};
    const ScenarioRunner::Result r = runner.Check(in, "fuzz.txt");
    if (r.ok != r.message.empty()) return "ok and message disagree";
    if (!r.ok && !r.message.starts_with("fuzz.txt:")) return "a fault that does not name the script and line";
    return "";
}

} // namespace runway::fuzz
