// The crawler: random play from a fresh save, checked after every action.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "crawler/Crawler.h"

namespace runway::testing {
namespace {

constexpr double ThirtyMinutes = 30 * 60;

std::string Report(uint64_t seed, const Crawler::Result& r) {
    return "seed " + std::to_string(seed) + ": " + r.failure + "\nafter " + std::to_string(r.actions) +
           " actions; replay:\n" + r.script;
}

void CrawlAndExpectSound(uint64_t seed, double seconds) {
    Crawler crawler(seed);
    const auto r = crawler.Run(seconds);
    ASSERT_TRUE(r.ok) << Report(seed, r);
    EXPECT_GE(r.simulatedSeconds, seconds);
    // A crawl that never left the menu would prove little: it must reach a match.
    EXPECT_GE(r.scenesSeen.size(), 3u) << "scenes seen: " << ::testing::PrintToString(r.scenesSeen);
}

TEST(Crawler, HalfAnHourOfRandomPlayFindsNoDeadEndAndKeepsTheBooks) {
    CrawlAndExpectSound(20261225, ThirtyMinutes);
}

// Opt-in: many seeds (RUNWAY_CRAWL_SEEDS, default 20), run by `ctest -L long`.
TEST(CrawlerLong, ManySeeds) {
    const char* count = std::getenv("RUNWAY_CRAWL_SEEDS");
    if (!count) GTEST_SKIP() << "the long crawl runs with ctest -L long";
    const int seeds = std::max(1, std::atoi(count));
    for (int i = 0; i < seeds; ++i) {
        SCOPED_TRACE("seed " + std::to_string(1000 + i));
        CrawlAndExpectSound(uint64_t(1000 + i), ThirtyMinutes);
    }
}

} // namespace
} // namespace runway::testing
