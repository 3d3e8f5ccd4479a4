// validate-content on broken copies of the shipped content: every fault is a message and
// exit 1, never a crash; broken art is found by rasterising it as the game would.
#include "persistence/TempDir.h"
#include "wardrobe_core/ShellRun.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;
const std::string SourceAssets = std::string(RUNWAY_SOURCE_DIR) + "/assets";
const std::string Tool = std::string(RUNWAY_TOOLS_DIR) + "/validate-content";

// A copy of the shipped assets that a case may break.
struct AssetsCopy {
    TempDir dir;
    // The temporary folder receives the contents of the assets folder, art included, because some
    // cases overwrite art. Each case builds its own copy, so faults never add up and the source
    // stays untouched.
    AssetsCopy() { fs::copy(SourceAssets, dir.Path(), fs::copy_options::recursive); }
    fs::path operator/(const std::string& rel) const { return dir.Path() / rel; }
    std::string Read(const std::string& rel) const {
        // A file that cannot be opened reads as empty text, which Replace then reports as a
        // pattern not found.
        std::ifstream in(*this / rel);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Write(const std::string& rel, const std::string& text) const { std::ofstream(*this / rel) << text; }
    // Replaces the first `from` in a file.
    void Replace(const std::string& rel, const std::string& from, const std::string& to) const {
        std::string text = Read(rel);
        const size_t at = text.find(from);
        // Without this check, a pattern that has gone from the shipped content would leave the
        // copy unbroken and the case would test nothing. ASSERT leaves only Replace, not the
        // calling test, but the failure is recorded.
        ASSERT_NE(at, std::string::npos) << from;
        Write(rel, text.replace(at, from.size(), to));
    }
};

struct Broken {
    const char* name;
    // Runs on a fresh copy before the tool starts. A const copy is enough, since the edits change
    // files on disk and not the struct.
    std::function<void(const AssetsCopy&)> breakIt;
    std::string output; // a part of what the tool prints
};

class ValidateContent : public ::testing::TestWithParam<Broken> {};

// The exit code must be exactly 1, so a crash with another status fails as well. The message is
// searched for within the output, so other text may surround it.
TEST_P(ValidateContent, FailsWithTheFaultNamed) {
    AssetsCopy assets;
    GetParam().breakIt(assets);
    const ShellRun run = Shell(Tool + " " + assets.dir.Path().string());
    EXPECT_EQ(run.exit, 1) << run.output;
    EXPECT_NE(run.output.find(GetParam().output), std::string::npos) << run.output;
}

// Relative to the assets folder; the tool's messages name the same file without the leading data/.
const std::string Mode = "data/catalogue/mode_1.json";

// The last argument names each case after its fault, so names must be unique and hold only
// letters, digits or underscores. The column numbers follow from the 64 level limit: in
// NestedAMillionDeep the opening text takes 17 columns and its brace is level 1, so the 64th
// bracket, at column 17 + 64 = 81, opens level 65. In NotificationsNestedTooDeep there is no
// prefix, so the 65th bracket is at column 65. AbsurdScale uses 1e300 because it still fits a
// double and so gets past parsing to the range check, unlike 1e400.
INSTANTIATE_TEST_SUITE_P(
    Tool, ValidateContent,
    ::testing::Values(
        Broken{"NumberBeyondADouble",
               [](const AssetsCopy& a) { a.Replace(Mode, "\"BuyPrice\": 0", "\"BuyPrice\": 1e400"); },
               "catalogue/mode_1.json: not valid JSON (number overflow parsing '1e400' at line "},
        Broken{
            "NestedAMillionDeep",
            [](const AssetsCopy& a) { a.Write(Mode, "{\"CategoryData\": " + std::string(1'000'000, '[')); },
            "catalogue/mode_1.json: nested deeper than 64 levels at line 1, column 81\n"},
        Broken{"DuplicateKey",
               [](const AssetsCopy& a) {
                   // A repeated key is still valid JSON syntax, and nlohmann's parser by default
                   // keeps just one of the values, so the fault has to be looked for separately.
                   // Replace changes the first match, hence index 0 twice in the message.
                   a.Replace(Mode, "\"BuyPrice\": 0", "\"BuyPrice\": 0, \"BuyPrice\": 5");
               },
               "catalogue/mode_1.json: CategoryData[0].CategoryItem[0].BuyPrice: given twice in one object"},
        Broken{
            "AbsurdScale",
            [](const AssetsCopy& a) { a.Replace(Mode, "\"SpriteScale\": [294", "\"SpriteScale\": [1e300"); },
            "catalogue/mode_1.json: CategoryData[0].CategoryItem[0].SpriteScale[0]: expected a number from "
            "-4000 to 4000\n"},
        Broken{"NotificationsNestedTooDeep",
               [](const AssetsCopy& a) { a.Write("data/notifications.json", std::string(100, '[')); },
               "notifications.json: nested deeper than 64 levels at line 1, column 65\n"},
        Broken{"LevelScoreBeyondADouble",
               [](const AssetsCopy& a) {
                   // The file's own digits stay behind the inserted text, so an old value of 50
                   // would become 1e99950. The expected message therefore stops right after 1e999,
                   // without a closing quote.
                   a.Replace("data/levels/levels.json", "\"ScoreRequired\": ", "\"ScoreRequired\": 1e999");
               },
               "levels.json: not valid JSON (number overflow parsing '1e999"},
        Broken{"LinkThatIsNotAWebAddress",
               [](const AssetsCopy& a) { a.Replace("data/links.json", "https://", "file:///"); },
               "links.json: PrivacyPolicy: expected an http:// or https:// address"},
        Broken{"ArtThatIsNotXml",
               [](const AssetsCopy& a) { a.Write("art/character/face.svg", "<svg width=\"1\" "); },
               "art \"character/face\": cannot read "},
        Broken{"ArtCutOff",
               [](const AssetsCopy& a) {
                   // Half of the real file begins as proper markup but ends before the closing svg
                   // tag, unlike the previous case, which never completes its first tag.
                   const std::string svg = a.Read("art/wardrobe/category_hair.svg");
                   a.Write("art/wardrobe/category_hair.svg", svg.substr(0, svg.size() / 2));
               },
               "art \"wardrobe/category_hair\": cannot read "},
        Broken{"ArtThatDrawsNothing",
               [](const AssetsCopy& a) {
                   // This is well-formed SVG, but a path with a single move has no segment to
                   // paint, so only rasterising shows that the picture is empty.
                   a.Write("art/ui/panel.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" "
                                               "height=\"640\"><path d=\"M 0 0\"/></svg>");
               },
               "art \"ui/panel\" ("},
        Broken{
            "ArtManifestBroken",
            [](const AssetsCopy& a) { a.Replace("art/manifest.json", "\"size\": [", "\"size\": [1e500, "); },
            "art/manifest.json: not valid JSON (number overflow"},
        Broken{"RigManifestNotAnObject",
               [](const AssetsCopy& a) { a.Write("art/wardrobe_manifest.json", "[[[]]]"); },
               "wardrobe_manifest.json: expected an object {...} (the art's placement record)\n"}),
    [](const ::testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

} // namespace
