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
    EXPECT_GE(r.scenesSeen.size(), 3u) << "scenes seen: " << ::testing::PrintToString(r.scenesSeen)
                                       << "\nactions:\n" << r.script;
}

TEST(Crawler, HalfAnHourOfRandomPlayFindsNoDeadEndAndKeepsTheBooks) {
    CrawlAndExpectSound(20261225, ThirtyMinutes);
}

// Opt-in: RUNWAY_CRAWL_SEEDS seeds from RUNWAY_CRAWL_FIRST_SEED (default 1000) on, run by
// `ctest -L long` one seed per test.
TEST(CrawlerLong, ManySeeds) {
    const char* count = std::getenv("RUNWAY_CRAWL_SEEDS");
    if (!count) GTEST_SKIP() << "the long crawl runs with ctest -L long";
    const char* first = std::getenv("RUNWAY_CRAWL_FIRST_SEED");
    const uint64_t from = first ? std::strtoull(first, nullptr, 10) : 1000;
    const int seeds = std::max(1, std::atoi(count));
    for (uint64_t seed = from; seed < from + uint64_t(seeds); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CrawlAndExpectSound(seed, ThirtyMinutes);
    }
}

// The printed action list is how a failure is chased: played back through the scenario
// runner from a fresh save with the same seed, it must leave the game exactly where the
// crawl left it.
TEST(Crawler, PrintedScriptReplaysToTheSameState) {
    for (uint64_t seed : {7u, 1013u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Crawler::Result crawl;
        {
            Crawler crawler(seed);
            crawl = crawler.Run(6 * 60);
        }
        ASSERT_TRUE(crawl.ok) << Report(seed, crawl);
        Harness replay(seed);
        ASSERT_EQ(replay.Script(crawl.script), "");
        EXPECT_EQ(Crawler::StateOf(replay), crawl.end) << "the crawl's script:\n" << crawl.script;
    }
}

} // namespace
} // namespace runway::testing
