// runway-sim as a tuner runs it: the table, the CSVs and the plot on the shipped content.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(RunwaySimBinary, PrintsTheTableAndWritesTheCsvsAndThePlot) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("runway-sim-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string command = std::string(RUNWAY_TOOLS_DIR) + "/runway-sim --assets " RUNWAY_SOURCE_DIR
                                "/assets --players 30 --csv " + (dir / "levels.csv").string() + " --items-csv " +
                                (dir / "items.csv").string() + " --plot " + (dir / "plot.png").string() + " > " +
                                (dir / "out.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0) << Slurp(dir / "out.txt");
    const std::string out = Slurp(dir / "out.txt");
    EXPECT_NE(out.find("| 40 | "), std::string::npos) << out;
    EXPECT_NE(out.find("Where the curve stalls"), std::string::npos);
    const std::string levels = Slurp(dir / "levels.csv");
    EXPECT_EQ(std::count(levels.begin(), levels.end(), '\n'), 1 + 3 * 40);
    EXPECT_EQ(Slurp(dir / "items.csv").rfind("item,save_key,currency,price,score,", 0), 0u);
    EXPECT_EQ(Slurp(dir / "plot.png").substr(1, 3), "PNG");
    EXPECT_GT(std::filesystem::file_size(dir / "plot.png"), 10000u);
    std::filesystem::remove_all(dir);
}
