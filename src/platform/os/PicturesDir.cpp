/*
 * Finds the desktop's pictures folder. FindPicturesDir does the outside reading, of the
 * environment and the user-dirs file, and passes plain text on to ResolvePicturesDir, which picks
 * the winner. ParseUserDirsPictures splits that text into lines and ParseLine judges each one
 * alone, so a bad line is passed over without spoiling the others.
 */
#include "platform/os/PicturesDir.h"

#include "platform/os/DataDirEnvironment.h"

#include <cstdlib>
#include <fstream>

namespace platform {

namespace {

constexpr std::string_view Key = "XDG_PICTURES_DIR";
constexpr std::streamsize MaxUserDirsBytes = 64 * 1024;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// A path we accept: no control characters and no ".." segment, so a line cannot point
// the game somewhere its writer did not mean.
bool PlainPath(const std::filesystem::path& path) {
    // Where char is signed, the bytes of UTF-8 letters are negative and would pass for control
    // characters without the cast.
    for (const char c : path.native())
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

// The value of one `XDG_PICTURES_DIR="..."` line, unescaped; nothing for another line or
// a value we do not take.
std::optional<std::filesystem::path> ParseLine(std::string_view line, const std::string& home) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.substr(0, Key.size()) != Key) return std::nullopt;
    line.remove_prefix(Key.size());
    // Requiring '=' right after the key turns away longer names such as XDG_PICTURES_DIR_OLD.
    if (line.empty() || line.front() != '=') return std::nullopt;
    line.remove_prefix(1);
    if (line.size() < 2 || line.front() != '"') return std::nullopt;
    line.remove_prefix(1);

    std::string value;
    bool closed = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\\') {
            // Steps onto the escaped character, so \" adds a quote instead of closing the value. A
            // backslash that ends the line has nothing to escape, and the line is refused.
            if (++i == line.size()) return std::nullopt;
            value += line[i];
        } else if (c == '"') {
            // Only blanks or a comment may follow the closing quote.
            for (size_t j = i + 1; j < line.size(); ++j) {
                if (line[j] == '#') break;
                if (line[j] != ' ' && line[j] != '\t' && line[j] != '\r') return std::nullopt;
            }
            closed = true;
            break;
        } else if (c == '$' || c == '`') {
            // "$HOME" at the very start is the one expansion the format has.
            if (!(c == '$' && value.empty() && i == 0 && line.substr(0, 5) == "$HOME")) return std::nullopt;
            // The name must end here: "$HOME/Art" passes, "$HOMEWORK" does not.
            if (line.size() > 5 && line[5] != '/' && line[5] != '"') return std::nullopt;
            if (home.empty() || home.front() != '/') return std::nullopt;
            value = home;
            // With the loop's own ++i this lands on index 5, just past "$HOME". For home
            // "/home/u", "$HOME/Art" becomes "/home/u/Art".
            i += 4;
        } else {
            value += c;
        }
    }
    if (!closed || value.empty() || value.front() != '/') return std::nullopt;
    std::filesystem::path path = std::filesystem::path(value).lexically_normal();
    // Tests the value as written, because normalising has already folded ".." away in `path`:
    // "/a/../b" would look like "/b".
    if (!PlainPath(value)) return std::nullopt;
    // Both sides are normalised before comparing. "$HOME/" keeps its trailing slash through that,
    // hence the second comparison with homePath / "".
    const std::filesystem::path homePath = std::filesystem::path(home).lexically_normal();
    // A folder set to the home folder is switched off.
    if (!home.empty() && (path == homePath || path == homePath / "")) return std::nullopt;
    return path;
}

} // namespace

std::optional<std::filesystem::path> ParseUserDirsPictures(std::string_view text, const std::string& home) {
    std::optional<std::filesystem::path> found;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A later valid line replaces an earlier one, while a refused line leaves the earlier
        // value in place.
        if (auto value = ParseLine(line, home)) found = std::move(value);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return found;
}

std::filesystem::path ResolvePicturesDir(const PicturesDirEnvironment& environment, std::string_view userDirsText,
                                         const std::filesystem::path& fallback) {
    // An unset variable gives an empty path, which is not absolute, so it falls through to the
    // file.
    const std::filesystem::path fromEnv(environment.xdgPicturesDir);
    if (fromEnv.is_absolute() && PlainPath(fromEnv)) return fromEnv.lexically_normal();
    if (auto fromFile = ParseUserDirsPictures(userDirsText, environment.home)) return *fromFile;
    return fallback;
}

std::filesystem::path FindPicturesDir(const std::filesystem::path& fallback) {
    PicturesDirEnvironment environment;
    environment.xdgPicturesDir = Env("XDG_PICTURES_DIR");
    environment.xdgConfigHome = Env("XDG_CONFIG_HOME");
    environment.home = UserHomeFolder();

    std::filesystem::path config;
    if (!environment.xdgConfigHome.empty() && environment.xdgConfigHome.front() == '/')
        config = environment.xdgConfigHome;
    else if (!environment.home.empty())
        config = std::filesystem::path(environment.home) / ".config";
    std::string text;
    if (!config.empty()) {
        std::ifstream in(config / "user-dirs.dirs", std::ios::binary);
        if (in) {
            // Room for one byte over the limit tells a file of exactly 64 KiB, which is kept, from
            // a longer one, which is dropped whole instead of being parsed cut short.
            text.resize(size_t(MaxUserDirsBytes) + 1);
            in.read(text.data(), MaxUserDirsBytes + 1);
            text.resize(size_t(in.gcount()));
            if (std::streamsize(text.size()) > MaxUserDirsBytes) text.clear();
        }
    }
    return ResolvePicturesDir(environment, text, fallback);
}

} // namespace platform
