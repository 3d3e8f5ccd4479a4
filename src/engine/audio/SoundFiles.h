#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Finding and checking sound assets without decoding them; shared by every backend.

// The file of a sound asset name under `assetsDir` ("button" -> sounds/button.wav, then
// sounds/button.ogg; a name with its own extension or its "sounds/" prefix is taken as
// it is). "" when none exists; `tried` (optional) receives every path looked at.
std::string ResolveSoundFile(const std::string& assetsDir, const std::string& name,
                             std::vector<std::string>* tried = nullptr);

// The length in seconds of a PCM WAV or an Ogg Vorbis file, read from its headers.
// Nullopt when the file cannot be read or is not such a file; `error` says why.
std::optional<double> ReadSoundLength(const std::string& path, std::string* error = nullptr);

} // namespace engine
