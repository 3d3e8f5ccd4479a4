// The advertisement settings file and the local network's --ads settings text.
#include <gtest/gtest.h>

#include <string>

#include "game/ads/AdSettings.h"
#include "services/ads/LocalAdSettings.h"

using services::ads::AdErrorCode;
using services::ads::AdPosition;
using services::ads::LocalAdSettings;
using services::ads::ParseLocalAdSettings;

namespace {

// Checks two parsers that both return their fault as text, with an empty string for success. The
// JSON one is fed a valid sample, or that sample with one value swapped; the key=value one is fed
// short option lists applied over existing settings. For both, a faulty input must leave the
// settings as they were, even where other parts of it are valid.
const std::string kValid = R"({
  "BannerAdUnitId": "0123456789abcdef", "InterstitialAdUnitId": "ABCDEF0123456789",
  "RewardedAdUnitId": "fedcba9876543210", "AppOpenAdUnitId": "ENTER_IOS_App_Open_AD_UNIT_ID_HERE",
  "RewardedInterstitialAdUnitId": "x", "MRecAdUnitId": "1111222233334444",
  "BannerPosition": "BottomRight", "MRecPosition": "TopLeft", "AdShowTime": 12.5 })";

// Swaps one value of kValid for raw JSON, so a string value must bring its own quotes. The 4 skips
// two quotes, the colon and one space: for AdShowTime the value starts 10 + 4 = 14 characters
// after the match. The field must be present in exactly that spacing, and its old value may hold
// no comma or closing brace.
std::string With(const std::string& field, const std::string& value) {
    std::string text = kValid;
    const size_t at = text.find("\"" + field + "\": ") + field.size() + 4;
    const size_t end = text.find_first_of(",}", at);
    return text.replace(at, end - at, value);
}

} // namespace

TEST(AdSettingsFile, TheShippedFileReadsWithoutAFault) {
    const auto read = game::ReadAdSettings(std::string(RUNWAY_SOURCE_DIR) + "/assets/data/ads.json");
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.settings.AdShowTime, 30.f);
    // A placeholder passes here because this field takes free text of 1 to 128 characters, while
    // the banner and rewarded units must be 16 hexadecimal digits.
    EXPECT_EQ(read.settings.AppOpenAdUnitId, "ENTER_IOS_App_Open_AD_UNIT_ID_HERE");
}

TEST(AdSettingsFile, ReadsEveryField) {
    const auto read = game::ParseAdSettings(kValid, "ads.json");
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.settings.InterstitialAdUnitId, "ABCDEF0123456789");
    EXPECT_EQ(read.settings.RewardedInterstitialAdUnitId, "x");
    EXPECT_EQ(read.settings.BannerPosition, AdPosition::BottomRight);
    EXPECT_EQ(read.settings.MRecPosition, AdPosition::TopLeft);
    EXPECT_EQ(read.settings.AdShowTime, 12.5f);
}

// The cases sit just past a limit, such as 15 digits for 16 or a g among hexadecimal digits. The
// misspelled name has a small L for the capital I, and must be reported, not skipped.
TEST(AdSettingsFile, AFaultNamesTheFileAndFieldAndKeepsTheDefaults) {
    struct Case {
        std::string text, fault;
    } cases[] = {
        {With("BannerAdUnitId", "\"0123456789abcde\""), "ads.json: BannerAdUnitId: expected 16 hexadecimal digits"},
        {With("RewardedAdUnitId", "\"0123456789abcdeg\""), "ads.json: RewardedAdUnitId: expected 16 hexadecimal"},
        {With("AppOpenAdUnitId", "\"\""), "ads.json: AppOpenAdUnitId: expected 1 to 128 characters"},
        {With("BannerPosition", "\"Bottom\""), "ads.json: BannerPosition: expected a position"},
        {With("AdShowTime", "-1"), "ads.json: AdShowTime"},
        {With("MRecAdUnitId", "7"), "ads.json: MRecAdUnitId"},
        {R"({"BannerAdUnitld": "0123456789abcdef"})", "ads.json: BannerAdUnitld: unknown field"},
        {"[1, 2]", "ads.json"},
        {"{", "ads.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        const auto read = game::ParseAdSettings(c.text, "ads.json");
        // Finding the fault at position 0 makes this a prefix match, so a case may give only the
        // start of the message.
        EXPECT_EQ(read.error.rfind(c.fault, 0), 0u) << c.text << "\n  gave: " << read.error;
        // In most cases the banner unit in the text is valid, yet the default must remain: one bad
        // field discards the whole file.
        EXPECT_EQ(read.settings.BannerAdUnitId, game::AdSettings{}.BannerAdUnitId) << c.text;
    }
}

TEST(LocalAdSettingsText, ReadsEachKeyOverTheGivenSettings) {
    LocalAdSettings s;
    ASSERT_EQ(ParseLocalAdSettings("fill=0.7, load=1.5,close=2,reward=8,refresh=30,seed=42", s), "");
    EXPECT_FLOAT_EQ(s.fillRate, 0.7f);
    EXPECT_FLOAT_EQ(s.loadSeconds, 1.5f);
    EXPECT_FLOAT_EQ(s.closeSeconds, 2);
    EXPECT_FLOAT_EQ(s.rewardSeconds, 8);
    EXPECT_FLOAT_EQ(s.bannerRefreshSeconds, 30);
    EXPECT_EQ(s.seed, 42u);
    // The same settings object goes through all these calls, so each one also shows that keys left
    // out keep their earlier values.
    ASSERT_EQ(ParseLocalAdSettings("fail=NetworkTimeout,displayfail=1", s), "");
    EXPECT_EQ(s.loadError, AdErrorCode::NetworkTimeout);
    EXPECT_TRUE(s.displayFailure);
    EXPECT_FLOAT_EQ(s.fillRate, 0.7f); // kept
    ASSERT_EQ(ParseLocalAdSettings("off", s), "");
    EXPECT_FALSE(s.enabled);
    ASSERT_EQ(ParseLocalAdSettings("on,fail=none", s), "");
    EXPECT_TRUE(s.enabled);
    EXPECT_FALSE(s.loadError);
    ASSERT_EQ(ParseLocalAdSettings("", s), "");
}

TEST(LocalAdSettingsText, AFaultChangesNothing) {
    // The last case matters most: its fill is valid and comes first, yet the bad reward after it
    // must keep fill from being applied.
    for (const char* text : {"fill=1.5", "fill=", "load=-1", "load=nan", "fail=Timeout", "displayfail=yes",
                             "seed=-3", "fast=1", "fill", "fill=0.5,reward=abc"}) {
        LocalAdSettings s;
        const std::string error = ParseLocalAdSettings(text, s);
        EXPECT_NE(error, "") << text;
        EXPECT_EQ(s.fillRate, 1.f) << text;
        EXPECT_EQ(s.rewardSeconds, LocalAdSettings{}.rewardSeconds) << text;
    }
}
