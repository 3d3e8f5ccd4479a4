#pragma once
#include <string>
#include <vector>

namespace platform {

// Where the game's assets/ folder is. The first of these that holds one wins:
//   1. `explicitDir` (the --assets flag), which must hold one: no fallback past it;
//   2. "assets" next to the executable, and one folder up (an install or a build tree);
//   3. `sourceTreeDir` (the assets of the source tree the program was built from).
// A folder counts when it has an art/ or a sounds/ folder. Returns "" when none does;
// `tried` (optional) receives every folder looked at, for the error message.
std::string FindAssetsDir(const std::string& explicitDir, const std::string& executableDir,
                          const std::string& sourceTreeDir, std::vector<std::string>* tried = nullptr);

// The folder of the running executable ("" when unknown).
std::string ExecutableDir();

} // namespace platform
