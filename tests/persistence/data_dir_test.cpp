/*
 * Checks how the save folder is chosen and created, and how the platform reads the environment for
 * it. Resolve takes the environment as plain values, so the order of precedence is tested without
 * touching the process. Only the platform test changes real variables, through a guard that puts
 * them back.
 */
#include "engine/prefs/DataDir.h"
#include "platform/os/DataDirEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "TempDir.h"

namespace {

// Sets or clears an environment variable for one test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // Copied, because a later setenv may invalidate the text getenv returned. An empty
        // optional means the variable was not set, which differs from set but empty.
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the guard, as a literal does.
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace

TEST(DataDirTest, FlagThenEnvironmentThenXdgThenHome) {
    TempDir dir;
    const std::string flag = (dir / "flag").string(), env = (dir / "env").string(), xdg = (dir / "xdg").string(),
                      home = (dir / "home").string();
    using engine::DataDir;
    EXPECT_EQ(DataDir::Resolve(flag, {env, xdg, home}).path, flag);
    EXPECT_EQ(DataDir::Resolve("", {env, xdg, home}).path, env);
    // The XDG and home folders are shared with other programs, so a subfolder is added; the flag
    // and the game's own variable are used as given.
    EXPECT_EQ(DataDir::Resolve("", {"", xdg, home}).path, dir / "xdg" / "RunwayDuel");
    // An XDG folder that is not absolute is ignored.
    EXPECT_EQ(DataDir::Resolve("", {"", "relative/path", home}).path, dir / "home" / ".local" / "share" / "RunwayDuel");
    EXPECT_EQ(DataDir::Resolve("", {"", "", home}).path, dir / "home" / ".local" / "share" / "RunwayDuel");
    EXPECT_NE(DataDir::Resolve("", {"", "", ""}).error.find("pass --data-dir"), std::string::npos);
    // Each folder was created on the way.
    for (const auto& p : {dir / "flag", dir / "env", dir / "xdg" / "RunwayDuel", dir / "home/.local/share/RunwayDuel"})
        EXPECT_TRUE(std::filesystem::is_directory(p)) << p;
    EXPECT_EQ(engine::DataDir::SaveFile(flag), dir / "flag" / "save.db");
}

TEST(DataDirTest, ThePlatformReadsTheFolderFromTheEnvironment) {
    ScopedEnv e("RUNWAY_DATA_DIR", "/tmp/runway-env");
    ScopedEnv x("XDG_DATA_HOME", "/tmp/xdg");
    ScopedEnv h("HOME", "/tmp/home");
    const engine::DataDirEnvironment read = platform::ReadDataDirEnvironment();
    EXPECT_EQ(read.runwayDataDir, "/tmp/runway-env");
    EXPECT_EQ(read.xdgDataHome, "/tmp/xdg");
    EXPECT_EQ(read.home, "/tmp/home");
    // Guards unwind in reverse: this one restores /tmp/home, then the earlier one restores the
    // real value.
    ScopedEnv noHome("HOME", nullptr);
    // Without $HOME the user database still knows the home folder.
    EXPECT_FALSE(platform::ReadDataDirEnvironment().home.empty());
}

TEST(DataDirTest, FolderThatCannotBeMadeIsReported) {
    TempDir dir;
    // A regular file holds the name, so no folder can be made there. The temporary stream closes
    // at the end of this statement, before Resolve runs.
    std::ofstream(dir / "file") << "in the way";
    const auto resolved = engine::DataDir::Resolve((dir / "file").string(), {});
    EXPECT_TRUE(resolved.path.empty());
    EXPECT_NE(resolved.error.find((dir / "file").string()), std::string::npos);
}
