#pragma once
#include "engine/prefs/DataDir.h"

namespace platform {

// The user's home folder: $HOME, else the user database's entry; "" when neither has one.
std::string UserHomeFolder();

// The data folder's inputs from this process's environment and the user database.
engine::DataDirEnvironment ReadDataDirEnvironment();

// The data folder as the game and its tools find it: `explicitDir` (--data-dir), then
// the environment (see engine::DataDir::Resolve).
inline engine::DataDir::Resolved ResolveDataDir(const std::string& explicitDir = {}) {
    return engine::DataDir::Resolve(explicitDir, ReadDataDirEnvironment());
}

} // namespace platform
