// Services handed to the game: the link opener's address check, random ranges, the log switch.
#include <gtest/gtest.h>

#include "engine/services/Browser.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"

using namespace engine;

namespace {

TEST(Browser, OpensOnlyHttpAndHttpsAddressesWithAHost) {
    struct Case {
        const char* url;
        bool openable;
    };
    // The scheme is matched without regard to case and must be followed by a host. Whitespace or a
    // line break rejects the whole address, as does text that looks like a command-line option.
    for (Case c : {Case{"https://example.org/privacy", true}, Case{"http://example.org", true},
                   Case{"HTTPS://Example.org/Terms?x=1#y", true}, Case{"https://", false},
                   Case{"https:///path", false}, Case{"file:///etc/passwd", false},
                   Case{"javascript:alert(1)", false}, Case{"ftp://example.org", false},
                   Case{"https://example.org/a b", false}, Case{"https://example.org/\n--flag", false},
                   Case{"--help", false}, Case{"", false}}) {
        EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
        // A new browser for each row keeps opened at 0 or 1, which shows that a refused address is
        // not recorded as opened.
        RecordingBrowser browser;
        EXPECT_EQ(browser.OpenUrl(c.url), c.openable) << c.url;
        EXPECT_EQ(browser.opened, c.openable ? 1 : 0);
    }
}

TEST(Random, WholeNumbersExcludeTheUpperBoundFloatsIncludeBoth) {
    // The fixed seed makes the run repeatable. Whole numbers come from 3, 4 and 5, and 2000 draws
    // leave ample room for both ends to turn up.
    Random random(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawLow |= v == 3;
        sawHigh |= v == 5;
        const float f = random.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(random.Range(4, 4), 4);  // an empty range gives its lower bound
    // Two generators with equal seeds must give the same sequence, draw by draw.
    Random a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(Log, TheSwitchSilencesEverySink) {
    Log log;
    // The sink attaches to the log on construction, so it has to exist before the first message.
    // What is logged while the switch is off is dropped, not queued: "second" lands at index 1.
    CapturingLogSink sink(log);
    log.Info("first");
    log.enabled = false;
    log.Error("hidden");
    log.enabled = true;
    log.Error("second");
    ASSERT_EQ(sink.Entries().size(), 2u);
    EXPECT_EQ(sink.Entries()[1].level, LogLevel::Error);
    EXPECT_FALSE(sink.Contains("hidden"));
}

} // namespace
