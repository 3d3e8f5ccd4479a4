// The command line of `runway`: every option lands in RunOptions, and bad combinations
// stop with a message before anything starts.
#include "app/lib/CommandLine.h"

#include <filesystem>
#include <gtest/gtest.h>

using runway::ParseCommandLine;
using runway::RunOptions;

namespace {

// Runs the parser on a braced list of options as if they came from a shell. The pointers in argv
// borrow the strings in args, which die on return, so whatever the parser leaves in out or in the
// outcome has to be a copy.
runway::ParseOutcome Parse(std::vector<std::string> args, RunOptions& out) {
    // The program name fills argv[0], so real options start at index 1. Insert before collecting
    // pointers: growing the vector moves its strings and would leave earlier c_str() results
    // dangling.
    args.insert(args.begin(), "runway");
    std::vector<const char*> argv;
    for (auto& a : args)
        argv.push_back(a.c_str());
    // The count is the only end marker here, since no null pointer follows the last argument as it
    // would in main.
    return ParseCommandLine(int(argv.size()), argv.data(), out);
}

} // namespace

TEST(CommandLine, EveryOptionLandsInItsField) {
    const std::string here = RUNWAY_SOURCE_DIR;
    RunOptions o;
    // These options must be legal together: --at is refused without --screenshot, and --assets
    // needs a folder that exists, hence the source tree's own.
    const auto r = Parse({"--data-dir", "/tmp/save", "--scene", "gallery", "--screenshot", "/tmp/x.png",
                          "--at", "2.5", "--seed", "42", "--window", "720x1280", "--assets", here + "/assets",
                          "--verbose", "--mode", "3", "--software", "--safe-area", "90,62.5"},
                         o);
    // Stops the test here on a refusal, because the field checks below would only add noise to the
    // parser's message.
    ASSERT_TRUE(r.run) << r.message;
    EXPECT_EQ(o.dataDir, "/tmp/save");
    EXPECT_EQ(o.scene, "gallery");
    EXPECT_EQ(o.screenshot, "/tmp/x.png");
    EXPECT_DOUBLE_EQ(o.at, 2.5);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1280);
    EXPECT_EQ(o.assetsDir, here + "/assets");
    EXPECT_TRUE(o.verbose);
    EXPECT_EQ(o.mode, 3);
    EXPECT_TRUE(o.software);
    // The top inset comes first, and the fraction in 62.5 shows that insets aren't cut to whole
    // numbers.
    EXPECT_FLOAT_EQ(o.safeTop, 90);
    EXPECT_FLOAT_EQ(o.safeBottom, 62.5f);

    // Needs its own parse, as --headless can't be combined with the --screenshot used above.
    RunOptions h;
    const std::string script = here + "/CMakeLists.txt"; // any existing file will do
    ASSERT_TRUE(Parse({"--headless", "--script", script}, h).run);
    EXPECT_TRUE(h.headless);
    EXPECT_EQ(h.script, script);

    // --quit-after clashes with both --headless and --screenshot, so it is parsed alone, which
    // also leaves the other fields at their defaults for the checks below.
    RunOptions w;
    ASSERT_TRUE(Parse({"--quit-after", "3"}, w).run);
    EXPECT_DOUBLE_EQ(w.quitAfter, 3);
    // Defaults.
    EXPECT_FALSE(w.seed);
    EXPECT_FALSE(w.mode);
    EXPECT_EQ(w.windowWidth, 540);
    EXPECT_EQ(w.windowHeight, 960);
    EXPECT_EQ(w.safeTop, 0);
    EXPECT_EQ(w.safeBottom, 0);
}

TEST(CommandLine, BadCommandLinesStopWithAMessage) {
    // Each row pairs arguments with text the message must contain, so wording can change while the
    // option or range stays named. Malformed and out-of-range values differ: "540x960junk" gets
    // the format message, "10x10" the limits. "nan" reads as a number but fails every comparison,
    // so the range check must demand a value inside 0 to 480 rather than look for one outside.
    const struct {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--at", "1"}, "--screenshot"},
        {{"--headless", "--screenshot", "x.png"}, "--headless"},
        {{"--headless", "--quit-after", "2"}, "--headless"},
        {{"--screenshot", "x.png", "--quit-after", "2"}, "--quit-after"},
        {{"--window", "540"}, "WIDTHxHEIGHT"},
        {{"--window", "10x10"}, "64 to 8192"},
        {{"--window", "540x960junk"}, "WIDTHxHEIGHT"},
        {{"--quit-after", "0"}, "--quit-after"},
        {{"--safe-area", "90"}, "TOP,BOTTOM"},
        {{"--safe-area", "90,x"}, "TOP,BOTTOM"},
        {{"--safe-area", "90,60,10"}, "TOP,BOTTOM"},
        {{"--safe-area", "-5,60"}, "0 to 480"},
        {{"--safe-area", "90,900"}, "0 to 480"},
        {{"--safe-area", "nan,0"}, "0 to 480"},
        {{"--at", "-1", "--screenshot", "x.png"}, "--at"},
        {{"--seed", "many"}, "--seed"},
        {{"--script", "/no/such/file"}, "/no/such/file"},
        {{"--assets", "/no/such/dir"}, "/no/such/dir"},
        {{"--unknown"}, "--unknown"},
        // The tour plays its own script headless and takes its own pictures.
        {{"--tour", "shots", "--headless"}, "--tour"},
        {{"--tour", "shots", "--screenshot", "x.png"}, "--tour"},
        {{"--tour", "shots", "--scene", "MainMenu"}, "--tour"},
        {{"--tour", "shots", "--quit-after", "2"}, "--tour"},
    };
    for (const auto& c : cases) {
        RunOptions o;
        const auto r = Parse(c.args, o);
        EXPECT_FALSE(r.run) << c.args[0];
        // Code 2 separates a refusal from --help, which also doesn't run but exits with 0.
        EXPECT_EQ(r.exitCode, 2) << c.args[0];
        EXPECT_NE(r.message.find(c.mentions), std::string::npos) << c.args[0] << ": " << r.message;
    }
}

// The tour's pictures are phone-shaped unless --window asks for another size.
TEST(CommandLine, TourPicturesAre540x1200UnlessTheWindowSaysOtherwise) {
    RunOptions plain;
    ASSERT_TRUE(Parse({"--tour", "shots"}, plain).run);
    EXPECT_EQ(plain.tour, "shots");
    EXPECT_EQ(plain.windowWidth, 540);
    EXPECT_EQ(plain.windowHeight, 1200);
    RunOptions sized;
    // --window comes before --tour on purpose: the tour's default height of 1200 must not
    // overwrite a size that was already given.
    ASSERT_TRUE(Parse({"--window", "768x1024", "--tour", "shots"}, sized).run);
    EXPECT_EQ(sized.windowWidth, 768);
    EXPECT_EQ(sized.windowHeight, 1024);
}

TEST(CommandLine, HelpExitsCleanlyAndListsTheOptions) {
    RunOptions o;
    const auto r = Parse({"--help"}, o);
    EXPECT_FALSE(r.run);
    EXPECT_EQ(r.exitCode, 0);
    for (const char* option : {"--data-dir", "--scene", "--headless", "--script", "--screenshot", "--at",
                               "--quit-after", "--seed", "--window", "--assets", "--verbose", "--mode", "--safe-area"})
        EXPECT_NE(r.message.find(option), std::string::npos) << option;
}

TEST(CommandLine, DataDirFromTheEnvironment) {
    // The final 1 replaces any value inherited from the shell, so the result doesn't depend on the
    // machine.
    setenv("RUNWAY_DATA_DIR", "/tmp/from-env", 1);
    RunOptions o;
    ASSERT_TRUE(Parse({}, o).run);
    EXPECT_EQ(o.dataDir, "/tmp/from-env");
    // The variable is still set here, which proves that the flag wins over it.
    RunOptions flag;
    ASSERT_TRUE(Parse({"--data-dir", "/tmp/flag"}, flag).run);
    EXPECT_EQ(flag.dataDir, "/tmp/flag");
    // The environment belongs to the whole process, so the variable is removed before other tests
    // parse.
    unsetenv("RUNWAY_DATA_DIR");
}

TEST(CommandLine, AssetsAreFoundOrNamed) {
    RunOptions o;
    // The source tree's, when nothing next to the test program holds assets.
    EXPECT_EQ(std::filesystem::path(runway::ResolveAssetsDir(o)),
              std::filesystem::path(RUNWAY_SOURCE_DIR "/assets"));
    o.assetsDir = "/tmp"; // exists but holds no art/ or sounds/: no fallback past an explicit folder
    std::string error;
    // Failure is an empty path, with the reason written to the optional error string, which must
    // name both the folder tried and the option that sets it.
    EXPECT_EQ(runway::ResolveAssetsDir(o, &error), "");
    EXPECT_NE(error.find("/tmp"), std::string::npos);
    EXPECT_NE(error.find("--assets"), std::string::npos);
}
