// runway-sim as a tuner runs it: the table, the CSVs and the plot on the shipped content.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the PNG bytes unchanged. A file that cannot be opened yields an empty string,
// not an error.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class RunwaySimBinary : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("runway-sim-test-" + std::to_string(getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    // Runs the tool on the shipped content with `args`; its exit status.
    int Run(const std::string& args) {
        // Both output streams go to out.txt, where the tests look for tables and error messages
        // alike. The status from std::system is compared only with zero, because its other values
        // depend on the platform.
        const std::string command = std::string(RUNWAY_TOOLS_DIR) + "/runway-sim --assets " RUNWAY_SOURCE_DIR
                                    "/assets --players 30 " + args + " > " + (dir / "out.txt").string() + " 2>&1";
        return std::system(command.c_str());
    }
};

} // namespace

TEST_F(RunwaySimBinary, PrintsTheTableAndWritesBothCsvs) {
    ASSERT_EQ(Run("--csv " + (dir / "levels.csv").string() + " --items-csv " + (dir / "items.csv").string()), 0)
        << Slurp(dir / "out.txt");
    const std::string out = Slurp(dir / "out.txt");
    EXPECT_NE(out.find("| 40 | "), std::string::npos) << out;
    EXPECT_NE(out.find("Where the curve stalls"), std::string::npos);
    EXPECT_NE(out.find("| mode 0 Hair 3 (Top bun) | 180 coins | 14 |"), std::string::npos) << "the item table";
    const std::string levels = Slurp(dir / "levels.csv");
    // Comes to 121 line ends, so a last row without its newline would also fail.
    EXPECT_EQ(std::count(levels.begin(), levels.end(), '\n'), 1 + 3 * 40);
    // Pins only the first five columns and their order; more may follow.
    EXPECT_EQ(Slurp(dir / "items.csv").rfind("item,save_key,currency,price,score,", 0), 0u);
}

TEST_F(RunwaySimBinary, DrawsThePlotWithoutLeavingItsCsvBehind) {
    ASSERT_EQ(Run("--plot " + (dir / "plot.png").string()), 0) << Slurp(dir / "out.txt");
    // A PNG file starts with one non-text byte followed by these three letters, hence the offset
    // of 1.
    EXPECT_EQ(Slurp(dir / "plot.png").substr(1, 3), "PNG");
    EXPECT_GT(fs::file_size(dir / "plot.png"), 10000u);
    // The plot is drawn from a working CSV named after the picture, which has to be gone
    // afterwards.
    EXPECT_FALSE(fs::exists(dir / "plot.png.levels.csv"));
}

// The "missing" folder is never created, so the CSV cannot be opened. The tool must report that in
// its exit status as well as in its text.
TEST_F(RunwaySimBinary, AnUnwritableCsvIsAFailure) {
    EXPECT_NE(Run("--csv " + (dir / "missing" / "levels.csv").string()), 0);
    EXPECT_NE(Slurp(dir / "out.txt").find("cannot write"), std::string::npos);
}
