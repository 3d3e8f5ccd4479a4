// The software renderer's picture writer: what it draws, how it names files, and that a
// failed save says so and leaves nothing behind.
#include "platform/SdlTestKit.h"
#include "platform/sdl2/SdlPictureWriter.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;
using platform::SdlPictureWriter;
using platform::testing::Quad;
using platform::testing::Rgb;

namespace {

// Each test gets its own randomly suffixed folder, so runs side by side do not share files.
// Cleanup sits in the destructor because a failed ASSERT returns from the test early.
struct TempDir {
    TempDir() {
        path = fs::temp_directory_path() / ("runway-writer-" + std::to_string(std::random_device{}()));
        fs::create_directories(path);
    }
    ~TempDir() {
        // The error_code overload reports a failed removal instead of throwing, which in a
        // destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, so the caller's comparison fails.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Rows are stepped by pitch, since a surface may pad them beyond width times pixel size. Only
// BytesPerPixel bytes are copied, so 3-byte and 4-byte pixels both fit in v. The caller must keep
// x and y inside the surface.
Rgb PixelOf(SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + size_t(y) * size_t(s->pitch);
    Uint32 v = 0;
    std::memcpy(&v, row + size_t(x) * s->format->BytesPerPixel, s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return {r, g, b};
}

// Blue with the left half red, on a 9:16 picture (layout 1080 x 1920).
engine::DrawList HalfRed() {
    engine::DrawList list;
    list.clearColor = engine::Color::Hex(0x2040C0);
    // The quad is x, y, width, height with the origin at the centre: it covers x from -540 to 0 of
    // a layout running to 540. In a picture 90 pixels wide the colours meet at x = 45, so samples
    // at 10 and 80 fall well inside each half.
    list.commands.push_back(Quad({-540, -960, 540, 1920}, engine::Color::Hex(0xE02020)));
    return list;
}

} // namespace

TEST(PictureWriter, WritesAnOpaquePngOfTheDrawList) {
    TempDir dir;
    SdlPictureWriter writer(platform::testing::SourceAssets(), dir.path / "new" / "folder");
    const engine::PictureSaveResult saved = writer.SavePng(HalfRed(), 90, 160, "Shot");
    ASSERT_TRUE(saved.ok) << saved.error;
    EXPECT_EQ(fs::path(saved.path), dir.path / "new" / "folder" / "Shot.png") << "the folder is made when missing";
    EXPECT_EQ(ReadAll(saved.path).substr(0, 8), "\x89PNG\r\n\x1a\n");
    SDL_Surface* png = IMG_Load(saved.path.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 90);
    EXPECT_EQ(png->h, 160);
    EXPECT_TRUE(PixelOf(png, 10, 80).Near(Rgb::Hex(0xE02020))) << PixelOf(png, 10, 80);
    EXPECT_TRUE(PixelOf(png, 80, 80).Near(Rgb::Hex(0x2040C0))) << PixelOf(png, 80, 80);
    SDL_FreeSurface(png);
}

TEST(PictureWriter, NeverReplacesAFile) {
    TempDir dir;
    SdlPictureWriter writer(platform::testing::SourceAssets(), dir.path);
    std::ofstream(dir.path / "Shot.png") << "someone else's picture";
    // Taking number 3 in advance leaves a gap: the first save gets (2), and the next must step
    // over (3) to reach (4).
    std::ofstream(dir.path / "Shot (3).png") << "and another";
    const auto second = writer.SavePng(HalfRed(), 20, 10, "Shot");
    const auto fourth = writer.SavePng(HalfRed(), 20, 10, "Shot");
    ASSERT_TRUE(second.ok && fourth.ok) << second.error << fourth.error;
    EXPECT_EQ(fs::path(second.path).filename(), "Shot (2).png");
    EXPECT_EQ(fs::path(fourth.path).filename(), "Shot (4).png");
    EXPECT_EQ(ReadAll(dir.path / "Shot.png"), "someone else's picture");
    EXPECT_EQ(ReadAll(dir.path / "Shot (3).png"), "and another");
}

TEST(PictureWriter, RefusesWhatItCannotWriteAndSaysWhy) {
    TempDir dir;
    std::ofstream(dir.path / "a file") << "x";
    struct Case {
        fs::path folder;
        std::string baseName;
        int width;
        const char* why;
    } cases[] = {
        {dir.path / "a file" / "Pictures", "Shot", 20, "Not a directory"},
        {dir.path, "../Shot", 20, "not a file name"},
        {dir.path, "", 20, "not a file name"},
        {dir.path, "Shot", 0, "not drawn"},
        {dir.path, "Shot", SdlPictureWriter::MaxSide + 1, "not drawn"},
        {"", "Shot", 20, "no pictures folder"},
    };
    for (const Case& c : cases) {
        SdlPictureWriter writer(platform::testing::SourceAssets(), c.folder);
        const auto result = writer.SavePng(HalfRed(), c.width, 10, c.baseName);
        EXPECT_FALSE(result.ok) << c.folder << " " << c.baseName;
        EXPECT_TRUE(result.path.empty());
        EXPECT_NE(result.error.find(c.why), std::string::npos) << result.error;
    }
    // The one entry left is "a file", put there by the test itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator{}), 1) << "nothing was written";
}

// A write that runs out of room (here a file-size limit, as a full disk would) fails,
// says so and removes the cut-off file: never a picture reported saved that is not.
TEST(PictureWriter, AWriteCutShortIsAFailureAndLeavesNoFile) {
    TempDir dir;
    // Noise, so the PNG cannot squeeze under the limit.
    engine::DrawList noise;
    // The fixed seed gives the same noise on every run; the 100 by 100 tiles of 10.8 x 19.2 fill
    // the 1080 x 1920 layout.
    std::mt19937 random(7);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            noise.commands.push_back(Quad({-540.f + x * 10.8f, -960.f + y * 19.2f, 10.8f, 19.2f},
                                          engine::Color::Hex(random() & 0xFFFFFF)));
    // The size limit applies to a whole process, so it is set in a child and the parent can still
    // write freely afterwards.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // By default this signal kills the process at the limit. Ignored, it lets the write return
        // an error that the writer has to handle.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{16 * 1024, 16 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        SdlPictureWriter writer(platform::testing::SourceAssets(), dir.path);
        const auto result = writer.SavePng(noise, 400, 400, "Shot");
        const bool told = !result.ok && result.error.find("Shot.png") != std::string::npos;
        // The exit code carries the verdict, as a failed EXPECT in the child would not reach the
        // parent. _exit also skips destructors, so the child's copy of dir does not delete the
        // folder the parent still uses.
        _exit(told && !fs::exists(dir.path / "Shot.png") ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the cut-off save was reported saved, or its file stayed";
    // Without the limit the same picture saves.
    SdlPictureWriter writer(platform::testing::SourceAssets(), dir.path);
    EXPECT_TRUE(writer.SavePng(noise, 400, 400, "Shot").ok);
}
