// The retention features' scenario script (tests/scripts/features.txt) passes in process.
#include <gtest/gtest.h>

#include "support/Harness.h"

#include <fstream>
#include <sstream>

TEST(FeatureScript, ClaimSpinAndVoteFromTheMainMenu) {
    std::ifstream in(RUNWAY_SOURCE_DIR "/tests/scripts/features.txt");
    ASSERT_TRUE(in) << "tests/scripts/features.txt is missing";
    std::stringstream text;
    text << in.rdbuf();
    runway::testing::Harness h;
    EXPECT_EQ(h.Script(text.str()), "");
}
