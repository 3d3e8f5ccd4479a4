/*
 * Checks the typed save store down to the exact text it leaves in the preferences. Setters encode
 * a value and flush, and getters decode it. A missing or empty text makes a getter store its
 * default through the virtual setter, while an unreadable one yields the default and stays
 * untouched. Most tests share the store, clock and log that the fixture binds statically, so
 * separate instances see the same data; others pass their own store or run with nothing bound.
 */
#include "game/persistence/GameDataSave.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/services/Log.h"
#include "game/persistence/SaveEncoding.h"
#include "platform/os/OsTimeZones.h"

using engine::DateTime;
using engine::DateTimeKind;
using game::BinaryData;
using game::GameDataSave;

namespace {

// A fresh in-memory store, a manual clock and a capturing log bound for each test.
class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock.SetZone("Europe/Berlin");
        // The bindings are static and hold the addresses of fixture members, so an instance made
        // without a store of its own reads and writes this prefs object.
        BinaryData::BindPreferences(&prefs);
        BinaryData::BindClock(&clock);
        BinaryData::BindLog(&log);
    }
    // First: the bindings end with the test.
    engine::ProcessStateScope processState;
    engine::MemoryPreferences prefs;
    platform::OsTimeZones zones;
    // The added ticks are 0.5897932 s, as a second has 10,000,000 ticks, so a date that lost its
    // fraction in storage would fail the comparisons. The zones are declared earlier because the
    // clock takes their address.
    engine::ManualClock clock{DateTime::FromCivil(2026, 3, 14, 9, 26, 53).ticks + 5897932, &zones};
    engine::Log log;
    engine::CapturingLogSink captured{log};
    GameDataSave save;
};

// Records every setter the getters' default path goes through.
class RecordingSave : public GameDataSave {
public:
    void SetGameDataSaveInt(const std::string& savestring, int32_t integervalue) override {
        calls.push_back(savestring + "=" + std::to_string(integervalue));
        // Stores 7 more than it was given, so a getter that returned its own default instead of
        // reading back the stored text would be caught.
        GameDataSave::SetGameDataSaveInt(savestring, integervalue + 7);
    }
    void SetGameDataSaveLong(const std::string& savestring, int64_t stringvalue) override {
        calls.push_back(savestring + "=" + std::to_string(stringvalue));
        GameDataSave::SetGameDataSaveLong(savestring, stringvalue);
    }
    std::vector<std::string> calls;
};

} // namespace

TEST_F(SaveStoreTest, FirstReadOfAMissingKeyStoresAndReturnsTheDefault) {
    EXPECT_EQ(save.GetGameDataSaveInt("CoinSaveString"), 0);
    EXPECT_EQ(prefs.GetString("CoinSaveString"), "0");
    EXPECT_FALSE(save.GetGameDataSaveBool("SoundSaveString"));
    EXPECT_EQ(prefs.GetString("SoundSaveString"), "0");
    EXPECT_EQ(save.GetGameDataSaveString("PlayerNameSaveString"), "0");
    // The default is the character 0, not an empty text: its code 0x30 is 00110000 in eight bits.
    EXPECT_EQ(prefs.GetString("PlayerNameSaveString"), "00110000");
    EXPECT_EQ(save.GetGameDataSaveFloat("f"), 0.f);
    EXPECT_EQ(prefs.GetString("f"), std::string(32, '0'));
    EXPECT_EQ(save.GetGameDataSaveColor("c"), engine::Color::White());
    // White is four channels of 255 with eight bits each, hence 32 ones.
    EXPECT_EQ(prefs.GetString("c"), std::string(32, '1'));
    EXPECT_EQ(save.GetGameDataSaveLong("l"), 0);
    EXPECT_EQ(prefs.GetString("l"), "0");
    EXPECT_EQ(save.GetGameDataSaveIntArray("a"), std::vector<int32_t>{0});
    EXPECT_EQ(prefs.GetString("a"), std::string(32, '0'));

    // Reading a missing date stores the clock's current local time, so the first read fixes the
    // moment that later reads return.
    const DateTime now = save.GetGameDataSaveDateTime("DailyRewardTimeSave");
    EXPECT_EQ(now, clock.Now());
    EXPECT_EQ(now.kind, DateTimeKind::Local);
    const std::string stored = prefs.GetString("DailyRewardTimeSave");
    ASSERT_FALSE(stored.empty());
    // A local time has the top bit of its 64-bit form set, so its decimal text starts with a minus
    // sign.
    EXPECT_EQ(stored[0], '-');
    // A later read returns the stored time, not the clock's.
    clock.AdvanceSeconds(3600);
    EXPECT_EQ(save.GetGameDataSaveDateTime("DailyRewardTimeSave"), now);
    EXPECT_TRUE(captured.Entries().empty());
}

TEST_F(SaveStoreTest, SettersWriteTheEncodingAndFlushEveryTime) {
    save.SetGameDataSaveInt("i", -1);
    save.SetGameDataSaveBool("b", true);
    save.SetGameDataSaveString("s", "\xC3\xA9");
    save.SetGameDataSaveFloat("f", 1.f);
    save.SetGameDataSaveColor("c", {0.5f, 1, 1, 1});
    save.SetGameDataSaveLong("l", -1);
    save.SetGameDataSaveIntArray("a", {5});
    save.SetGameDataSaveDateTime("d", DateTime::FromCivil(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    // One flush for each of the eight setters, so no saved value waits for a later write.
    EXPECT_EQ(prefs.flushCount, 8);
    // Negative numbers are written in two's complement at full width: 32 ones for an int and 64
    // for a long.
    EXPECT_EQ(prefs.GetString("i"), std::string(32, '1'));
    EXPECT_EQ(prefs.GetString("b"), "1");
    // The text is encoded byte by byte, so this one character in UTF-8 gives two groups: C3 is
    // 11000011 and A9 is 10101001.
    EXPECT_EQ(prefs.GetString("s"), "1100001110101001");
    // The bits of 1.0f are 0x3F800000, written lowest byte first: 00, 00, 80, 3F.
    EXPECT_EQ(prefs.GetString("f"), "00000000000000001000000000111111");
    // 0.5 * 255 = 127.5 is cut to 127, or 01111111. The colour therefore reads back as 127/255 and
    // not as exactly 0.5.
    EXPECT_EQ(prefs.GetString("c"), "01111111" + std::string(24, '1'));
    EXPECT_EQ(prefs.GetString("l"), std::string(64, '1'));
    // Array elements are padded to 32 digits so that the text can be split again; a single int
    // drops its leading zeros.
    EXPECT_EQ(prefs.GetString("a"), std::string(29, '0') + "101");
    // Bit 62 marks a UTC time. The ticks stay below it, so the two can be combined with an or.
    EXPECT_EQ(prefs.GetString("d"), std::to_string(DateTime::FromCivil(2026, 1, 1).ticks | (int64_t(1) << 62)));

    EXPECT_EQ(save.GetGameDataSaveInt("i"), -1);
    EXPECT_TRUE(save.GetGameDataSaveBool("b"));
    EXPECT_EQ(save.GetGameDataSaveString("s"), "\xC3\xA9");
    EXPECT_EQ(save.GetGameDataSaveFloat("f"), 1.f);
    EXPECT_EQ(save.GetGameDataSaveColor("c").r, 127.f / 255.f);
    EXPECT_EQ(save.GetGameDataSaveLong("l"), -1);
    EXPECT_EQ(save.GetGameDataSaveIntArray("a"), std::vector<int32_t>{5});
    EXPECT_EQ(save.GetGameDataSaveDateTime("d"), DateTime::FromCivil(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(prefs.flushCount, 8); // reads of present keys write nothing
}

// An empty text or array encodes to nothing, which a getter cannot tell from a missing key. The
// next read replaces it with the default, so empty values do not survive a round trip.
TEST_F(SaveStoreTest, EmptyTextsReadAsMissing) {
    save.SetGameDataSaveString("s", "");
    EXPECT_EQ(prefs.GetString("s"), "");
    EXPECT_EQ(save.GetGameDataSaveString("s"), "0");
    EXPECT_EQ(prefs.GetString("s"), "00110000");

    save.SetGameDataSaveIntArray("a", {});
    EXPECT_EQ(prefs.GetString("a"), "");
    EXPECT_EQ(save.GetGameDataSaveIntArray("a"), std::vector<int32_t>{0});
    EXPECT_EQ(prefs.GetString("a"), std::string(32, '0'));
}

// The default goes through the virtual setter, so a derived store's override decides
// what is written; GameDataSave does not override the long pair, yet the override of a
// class further down is still used.
TEST_F(SaveStoreTest, GettersWriteDefaultsThroughTheVirtualSetter) {
    RecordingSave recording;
    BinaryData& base = recording;
    // The setter was asked to store 0 but stored 7, so a result of 7 shows that the getter read
    // the store again after writing.
    EXPECT_EQ(base.GetGameDataSaveInt("k"), 7);
    EXPECT_EQ(base.GetGameDataSaveLong("l"), 0);
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"k=0", "l=0"}));
    // The key is present now, so no setter runs and the list of calls stays at two.
    EXPECT_EQ(base.GetGameDataSaveInt("k"), 7);
    EXPECT_EQ(recording.calls.size(), 2u);
}

TEST_F(SaveStoreTest, WorldIndexKeyDependsOnTheClass) {
    BinaryData base;
    base.SetWorldIndex(3);
    // 3 is 11 in binary, and 5 below is 101. The different keys let the two classes keep separate
    // indexes in one store.
    EXPECT_EQ(prefs.GetString("MirelockeSaveString"), "11");
    save.SetWorldIndex(5);
    EXPECT_EQ(prefs.GetString("MirelockeModeSaveString"), "101");
    EXPECT_EQ(base.GetWorldIndex(), 3);
    EXPECT_EQ(save.GetWorldIndex(), 5);
    BinaryData& asBase = save;
    // The key follows the object's real class, not the type of the reference; otherwise this would
    // read the base class's 3.
    EXPECT_EQ(asBase.GetWorldIndex(), 5);
    // A first read stores the default under the class's own key.
    engine::MemoryPreferences other;
    GameDataSave fresh(other);
    EXPECT_EQ(fresh.GetWorldIndex(), 0);
    EXPECT_EQ(other.Keys(), std::vector<std::string>{"MirelockeModeSaveString"});
}

TEST_F(SaveStoreTest, RawTextHelpers) {
    BinaryData::SaveString("k", "not binary at all");
    EXPECT_EQ(prefs.GetString("k"), "not binary at all");
    EXPECT_EQ(prefs.flushCount, 1);
    EXPECT_EQ(BinaryData::GetSaveString("k"), "not binary at all");
    EXPECT_EQ(BinaryData::GetSaveString("missing"), "");
    EXPECT_FALSE(prefs.HasKey("missing")); // no default written
    // 17 digits split into groups of eight leave a single 1, which is filled up with zeros on the
    // right to 10000000.
    EXPECT_EQ(BinaryData::SplitBinaryString("11111111000000001", 8),
              (std::vector<std::string>{"11111111", "00000000", "10000000"}));
}

// A stored text the store could not have written reads as the default, is reported, and
// stays exactly as it was.
TEST_F(SaveStoreTest, InvalidStoredTextsReadAsDefaultAndAreKept) {
    struct Case {
        const char* key;
        std::string text;
    };
    // Each text breaks one rule of its type: a character that is not a binary digit, more digits
    // than the type holds, a length other than the fixed 32, an array length that is no multiple
    // of 32, or a date that is not a valid number or has an invalid kind.
    const Case cases[] = {
        {"int", "12"},          {"int33", std::string(33, '1')}, {"long", std::string(65, '0')},
        {"string", "0100000x"}, {"float", std::string(31, '0')}, {"color", "1111"},
        {"array", std::string(33, '0')}, {"date", "12:30"},      {"date11", std::to_string(int64_t(-1))},
    };
    // Written straight to the preferences, because the store's own setters would encode the texts
    // into valid ones.
    for (const Case& c : cases) prefs.SetString(c.key, c.text);
    const int flushes = prefs.flushCount;

    EXPECT_EQ(save.GetGameDataSaveInt("int"), 0);
    EXPECT_EQ(save.GetGameDataSaveInt("int33"), 0);
    EXPECT_EQ(save.GetGameDataSaveLong("long"), 0);
    EXPECT_EQ(save.GetGameDataSaveString("string"), "0");
    EXPECT_EQ(save.GetGameDataSaveFloat("float"), 0.f);
    EXPECT_EQ(save.GetGameDataSaveColor("color"), engine::Color::White());
    EXPECT_EQ(save.GetGameDataSaveIntArray("array"), std::vector<int32_t>{0});
    // The manual clock stands still, so the default taken inside the getter equals this later
    // reading.
    EXPECT_EQ(save.GetGameDataSaveDateTime("date"), clock.Now());
    EXPECT_EQ(save.GetGameDataSaveDateTime("date11"), clock.Now()); // kind bits 11

    for (const Case& c : cases) {
        EXPECT_EQ(prefs.GetString(c.key), c.text) << c.key;
        EXPECT_TRUE(captured.Contains(std::string("\"") + c.key + "\"")) << c.key;
    }
    // An unchanged count shows that no getter wrote its default. Keeping the damaged text
    // preserves what was there.
    EXPECT_EQ(prefs.flushCount, flushes);
    // One entry for each bad text: a second report for the same read would fail here too.
    EXPECT_EQ(captured.Entries().size(), std::size(cases));
    EXPECT_EQ(captured.Entries()[0].level, engine::LogLevel::Error);

    // Bool has its own rule: anything but "1" is false, quietly.
    prefs.SetString("bool", "true");
    EXPECT_FALSE(save.GetGameDataSaveBool("bool"));
    EXPECT_EQ(prefs.GetString("bool"), "true");
    EXPECT_EQ(captured.Entries().size(), std::size(cases));
}

TEST_F(SaveStoreTest, InstancesShareTheBoundStoreAndExplicitStoresStayApart) {
    GameDataSave a, b;
    a.SetGameDataSaveInt("CoinSaveString", 250);
    EXPECT_EQ(b.GetGameDataSaveInt("CoinSaveString"), 250);

    engine::MemoryPreferences own;
    engine::ManualClock ownClock(DateTime::FromCivil(2030, 1, 1).ticks);
    // The store and the clock passed here replace the bound ones for this instance only, so the
    // same key can hold 250 in one store and 9 in the other.
    GameDataSave separate(own, ownClock);
    separate.SetGameDataSaveInt("CoinSaveString", 9);
    EXPECT_EQ(a.GetGameDataSaveInt("CoinSaveString"), 250);
    EXPECT_EQ(own.GetString("CoinSaveString"), "1001");
    EXPECT_EQ(separate.GetGameDataSaveDateTime("t").ticks, DateTime::FromCivil(2030, 1, 1).ticks);
}

TEST(SaveStoreUnbound, UsesAnInternalStoreAndTheSystemClock) {
    engine::ProcessStateScope processState; // starts with nothing bound
    GameDataSave save;
    save.SetGameDataSaveInt("unbound-test-key", 12);
    // The static raw read sees what the instance wrote, so both use the same fallback store. 12 is
    // 1100 in binary.
    EXPECT_EQ(BinaryData::GetSaveString("unbound-test-key"), "1100");
    EXPECT_EQ(save.GetGameDataSaveInt("unbound-test-key"), 12);
    BinaryData::Preferences().DeleteKey("unbound-test-key");
    const DateTime before = BinaryData::Clock().Now();
    const DateTime read = save.GetGameDataSaveDateTime("unbound-test-date");
    // The system clock may move between the two readings, so the stored time is only required not
    // to be earlier.
    EXPECT_GE(read.ticks, before.ticks);
    BinaryData::Preferences().DeleteKey("unbound-test-date");
}
