#include "engine/prefs/DataDir.h"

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
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace

TEST(DataDirTest, FlagThenEnvironmentThenXdgThenHome) {
    TempDir dir;
    const std::string flag = (dir / "flag").string(), env = (dir / "env").string(), xdg = (dir / "xdg").string(),
                      home = (dir / "home").string();
    ScopedEnv e("RUNWAY_DATA_DIR", env.c_str());
    ScopedEnv x("XDG_DATA_HOME", xdg.c_str());
    ScopedEnv h("HOME", home.c_str());

    EXPECT_EQ(engine::DataDir::Resolve(flag).path, flag);
    EXPECT_EQ(engine::DataDir::Resolve().path, env);
    {
        ScopedEnv noEnv("RUNWAY_DATA_DIR", nullptr);
        EXPECT_EQ(engine::DataDir::Resolve().path, dir / "xdg" / "RunwayDuel");
        ScopedEnv relative("XDG_DATA_HOME", "relative/path"); // not absolute: ignored
        EXPECT_EQ(engine::DataDir::Resolve().path, dir / "home" / ".local" / "share" / "RunwayDuel");
        ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(engine::DataDir::Resolve().path, dir / "home" / ".local" / "share" / "RunwayDuel");
    }
    // Each folder was created on the way.
    for (const auto& p : {dir / "flag", dir / "env", dir / "xdg" / "RunwayDuel", dir / "home/.local/share/RunwayDuel"})
        EXPECT_TRUE(std::filesystem::is_directory(p)) << p;
    EXPECT_EQ(engine::DataDir::SaveFile(flag), dir / "flag" / "save.db");
}

TEST(DataDirTest, FolderThatCannotBeMadeIsReported) {
    TempDir dir;
    std::ofstream(dir / "file") << "in the way";
    const auto resolved = engine::DataDir::Resolve((dir / "file").string());
    EXPECT_TRUE(resolved.path.empty());
    EXPECT_NE(resolved.error.find((dir / "file").string()), std::string::npos);
}
