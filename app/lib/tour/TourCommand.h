#pragma once
#include <filesystem>
#include <string>

namespace runway {

class GameSession;
struct RunOptions;

// A fresh folder of its own under the system's temporary folder for a tour's save, so a
// tour never plays on (or changes) a player's real save. "" when none could be made.
std::filesystem::path MakeThrowawayDataDir();

// `runway --tour DIR` on a session the caller has set up: plays every screen of the game,
// prints where the pictures went, and returns the exit code (0 done, 1 a screen could not
// be reached or written, with the reason on stderr).
// `saveFile` is the session's save (the tour shows what happens when another program
// locks it).
int RunTourCommand(GameSession& session, const RunOptions& options, const std::string& assetsDir,
                   const std::filesystem::path& saveFile);

} // namespace runway
