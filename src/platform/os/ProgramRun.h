#pragma once
#include <string>
#include <vector>

namespace platform {

// Starts `argv[0]` (looked up on PATH) with the rest of `argv` as its arguments, never
// through a shell, and waits for it. Returns its exit status, or -1 when it could not be
// started or did not exit normally.
int RunProgram(const std::vector<std::string>& argv);

} // namespace platform
