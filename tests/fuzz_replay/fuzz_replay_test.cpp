// Every fuzz corpus in the repository, fed to its target's function: each input the
// fuzzers kept (seeds and findings alike) must still pass. Quick and deterministic; the
// long fuzzing runs are tools/fuzz.sh's.
#include "app/lib/GameSession.h"
#include "app/lib/ScenarioRunner.h"
#include "engine/core/Engine.h"
#include "fuzz/targets/FuzzTargets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
const fs::path FuzzDir = fs::path(RUNWAY_SOURCE_DIR) / "fuzz";

class Corpus : public ::testing::TestWithParam<runway::fuzz::Target> {};

TEST_P(Corpus, EveryInputPasses) {
    const runway::fuzz::Target& target = GetParam();
    const fs::path corpus = FuzzDir / "corpus" / std::string(target.name);
    ASSERT_TRUE(fs::is_directory(corpus)) << "each target keeps a seed corpus in " << corpus;
    EXPECT_TRUE(fs::is_regular_file(FuzzDir / "dict" / (std::string(target.name) + ".dict")));
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(corpus))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    EXPECT_FALSE(files.empty()) << corpus;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        std::string broken;
        ASSERT_NO_THROW(broken = target.run(bytes)) << file;
        EXPECT_EQ(broken, "") << file;
    }
}

// The script target's reader: a script is read as Run reads it, and nothing of it runs.
TEST(ScriptCheck, ReadsEveryLineAndRunsNone) {
    runway::GameSession session;
    runway::ScenarioRunner runner(session);
    std::istringstream good("# set up\nload MainMenu\n\nset-pref Key \" a b \"\nframes 2\n");
    const auto ok = runner.Check(good, "s.txt");
    EXPECT_TRUE(ok.ok) << ok.message;
    EXPECT_EQ(ok.linesRun, 3);
    EXPECT_EQ(session.Engine().Scenes().ActiveScene(), nullptr);
    EXPECT_EQ(session.Preferences().GetString("Key"), "");

    std::istringstream unknown("load MainMenu\nwait 1\nfly away\n");
    EXPECT_EQ(runner.Check(unknown, "s.txt").message, "s.txt:3: unknown command 'fly'");
    std::istringstream arity("load MainMenu\nexpect-text OnlyPath\n");
    EXPECT_EQ(runner.Check(arity, "s.txt").message, "s.txt:2: 'expect-text' takes 2 argument(s)");
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus, ::testing::ValuesIn(runway::fuzz::Targets),
                         [](const ::testing::TestParamInfo<runway::fuzz::Target>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
