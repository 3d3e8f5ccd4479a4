// The pictures folder from the desktop's user-dirs file and the environment. The file is
// outside input: only its two plain forms count, nothing in it is expanded or run.
#include "platform/os/PicturesDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using platform::ParseUserDirsPictures;
using platform::PicturesDirEnvironment;
using platform::ResolvePicturesDir;

namespace {

const std::string Home = "/home/ana";

struct LineCase {
    const char* text;
    std::optional<std::string> expected; // nothing: not set
};

const LineCase kLines[] = {
    {R"x(XDG_PICTURES_DIR="$HOME/Pictures")x", "/home/ana/Pictures"},
    {R"x(XDG_PICTURES_DIR="/srv/photos")x", "/srv/photos"},
    {R"x(  XDG_PICTURES_DIR="$HOME/Bilder"   # localised)x", "/home/ana/Bilder"},
    {R"x(XDG_PICTURES_DIR="$HOME/My \"Best\" Looks")x", "/home/ana/My \"Best\" Looks"},
    {R"x(XDG_PICTURES_DIR="$HOME/a\$b")x", "/home/ana/a$b"},
    {R"x(XDG_PICTURES_DIR="$HOME/./Pictures/")x", "/home/ana/Pictures/"},
    // Not the two forms: left alone.
    {R"x(XDG_PICTURES_DIR=$HOME/Pictures)x", std::nullopt},
    {R"x(XDG_PICTURES_DIR="Pictures")x", std::nullopt},
    {R"x(XDG_PICTURES_DIR="$(rm -rf ~)")x", std::nullopt},
    {R"x(XDG_PICTURES_DIR="`id`/x")x", std::nullopt},
    {R"x(XDG_PICTURES_DIR="$HOME/$USER")x", std::nullopt},
    {R"x(XDG_PICTURES_DIR="${HOME}/Pictures")x", std::nullopt},
    {R"x(XDG_PICTURES_DIR="$HOMEDIR/Pictures")x", std::nullopt},
    {R"x(XDG_PICTURES_DIR="/srv/photos"; touch /tmp/x)x", std::nullopt},
    {R"x(XDG_PICTURES_DIR="$HOME/../../etc")x", std::nullopt},
    {R"x(XDG_PICTURES_DIR="/srv/photos)x", std::nullopt},
    {"XDG_PICTURES_DIR=\"/srv/ph\x01otos\"", std::nullopt},
    // The home folder itself is how the file switches a folder off.
    {R"x(XDG_PICTURES_DIR="$HOME/")x", std::nullopt},
    {R"x(XDG_PICTURES_DIR="$HOME")x", std::nullopt},
    // Other keys and comments.
    {R"x(XDG_DOCUMENTS_DIR="$HOME/Documents")x", std::nullopt},
    {R"x(# XDG_PICTURES_DIR="$HOME/Pictures")x", std::nullopt},
    {R"x(XDG_PICTURES_DIRS="$HOME/Pictures")x", std::nullopt},
};

class UserDirsLine : public ::testing::TestWithParam<LineCase> {};

} // namespace

TEST_P(UserDirsLine, TakesOnlyThePlainForms) {
    const auto found = ParseUserDirsPictures(GetParam().text, Home);
    if (GetParam().expected) {
        ASSERT_TRUE(found) << GetParam().text;
        EXPECT_EQ(found->string(), *GetParam().expected);
    } else {
        EXPECT_FALSE(found) << GetParam().text << " gave " << found->string();
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, UserDirsLine, ::testing::ValuesIn(kLines));

TEST(UserDirsFile, TheLastValidLineWinsAndABadOneDoesNotUndoIt) {
    const std::string file = "# written by the desktop\n"
                             "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                             "XDG_PICTURES_DIR=\"$HOME/Pictures\"\r\n"
                             "XDG_PICTURES_DIR=\"$HOME/Photos\"\n"
                             "XDG_PICTURES_DIR=\"$(curl evil)\"\n";
    const auto found = ParseUserDirsPictures(file, Home);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->string(), "/home/ana/Photos");
    // Without a home folder "$HOME" means nothing; an absolute line still counts.
    EXPECT_FALSE(ParseUserDirsPictures(file, ""));
    EXPECT_EQ(ParseUserDirsPictures("XDG_PICTURES_DIR=\"/srv/p\"", "")->string(), "/srv/p");
}

TEST(PicturesDir, EnvironmentThenFileThenFallback) {
    const std::string file = "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n";
    PicturesDirEnvironment env;
    env.home = Home;
    EXPECT_EQ(ResolvePicturesDir(env, file, "/data").string(), "/home/ana/Pictures");
    EXPECT_EQ(ResolvePicturesDir(env, "", "/data").string(), "/data");
    env.xdgPicturesDir = "/mnt/shots";
    EXPECT_EQ(ResolvePicturesDir(env, file, "/data").string(), "/mnt/shots");
    // A relative or ".." value from the environment is not taken either.
    env.xdgPicturesDir = "shots";
    EXPECT_EQ(ResolvePicturesDir(env, file, "/data").string(), "/home/ana/Pictures");
    env.xdgPicturesDir = "/mnt/../etc";
    EXPECT_EQ(ResolvePicturesDir(env, "", "/data").string(), "/data");
}
