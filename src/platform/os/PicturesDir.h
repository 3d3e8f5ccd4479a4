#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Where saved pictures go: the desktop's pictures folder, else a folder the caller names
// (the data folder).
struct PicturesDirEnvironment {
    std::string xdgPicturesDir; // $XDG_PICTURES_DIR
    std::string xdgConfigHome;  // $XDG_CONFIG_HOME
    std::string home;           // $HOME, else the user's home folder from the system
};

// XDG_PICTURES_DIR from the text of a user-dirs.dirs file. The file is outside input and
// is read, never run: only the line's two plain forms are taken, "$HOME/<path>" and
// "/<absolute path>", inside double quotes, with backslash escapes taken literally. Any
// other form (an unquoted value, another variable, a command, a relative path, a ".."
// segment, a control character) counts as not set, and so does the home folder itself
// (that is how the file turns a folder off). The last valid line wins.
std::optional<std::filesystem::path> ParseUserDirsPictures(std::string_view text, const std::string& home);

// The pictures folder from `environment` and the user-dirs file's text: an absolute
// $XDG_PICTURES_DIR (taken as it is written), then the file's entry, else `fallback`.
std::filesystem::path ResolvePicturesDir(const PicturesDirEnvironment& environment, std::string_view userDirsText,
                                         const std::filesystem::path& fallback);

// The same from this process's environment and the user's user-dirs.dirs
// ($XDG_CONFIG_HOME/user-dirs.dirs for an absolute XDG_CONFIG_HOME, else
// ~/.config/user-dirs.dirs; a file above 64 KiB is ignored).
std::filesystem::path FindPicturesDir(const std::filesystem::path& fallback);

} // namespace platform
