#pragma once

namespace runway {
// The game's entry point: parses the command line and runs the game (windowed,
// offscreen screenshot, or headless script). Returns the process exit code.
int RunMain(int argc, char** argv);
} // namespace runway
