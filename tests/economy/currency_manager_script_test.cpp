/*
 * Pins down how the wallet's static operations read, change, save and announce the coin and gem
 * totals. The fixture binds a memory store under `BinaryData`, so a test can seed a total, call an
 * operation and then look both at the stored text and at the notices its recorder caught. Totals
 * are stored as binary digits, so "101" is five. Further tests cover rewards with and without a
 * listener on the reward hooks, the texts a fly-in hands back, and the component's life inside an
 * engine, where the published instance and the icon slot must come and go with it.
 */
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/prefs/MemoryPreferences.h"
#include "game/economy/CurrencyManagerScript.h"
#include "game/economy/RewardSplit.h"
#include "game/persistence/BinaryData.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using game::CurrencyManagerScript;
using game::CurrencyType;

namespace {

constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

// One call of CoinTextUpdate ('C') or GemsTextUpdate ('G').
struct Notice {
    char currency;
    int32_t total;
    // True when the total comes from an earning, even one of zero; false for a spend and for the
    // totals reported on the component's first frame.
    bool effectcheck;
    bool operator==(const Notice&) const = default;
};
// Lets a failed comparison print readable notices, such as "C:5+fx" for an earning and "C:40" for
// a spend.
std::ostream& operator<<(std::ostream& os, const Notice& n) {
    return os << n.currency << ":" << n.total << (n.effectcheck ? "+fx" : "");
}
using Notices = std::vector<Notice>;

// A memory store that also writes every operation on the wallet's keys into a journal.
class JournalPreferences final : public engine::IPreferences {
public:
    // Keeps a reference, so the journal has to outlive the store.
    explicit JournalPreferences(std::vector<std::string>& journal) : m_journal(journal) {}
    std::string GetString(const std::string& key) override {
        m_journal.push_back("get " + key);
        return m_inner.GetString(key);
    }
    void SetString(const std::string& key, const std::string& value) override {
        m_journal.push_back("set " + key + "=" + value);
        m_inner.SetString(key, value);
    }
    // The integer, key and delete operations pass straight through without an entry, which keeps
    // the journal to string reads, string writes and flushes.
    int32_t GetInt(const std::string& key, int32_t fallback) override {
        return m_inner.GetInt(key, fallback);
    }
    void SetInt(const std::string& key, int32_t value) override { m_inner.SetInt(key, value); }
    bool HasKey(const std::string& key) override { return m_inner.HasKey(key); }
    void DeleteKey(const std::string& key) override { m_inner.DeleteKey(key); }
    std::vector<std::string> Keys() override { return m_inner.Keys(); }
    // Written down but not passed on, so the inner store's own flush count does not move.
    void Flush() override { m_journal.push_back("flush"); }

private:
    std::vector<std::string>& m_journal;
    engine::MemoryPreferences m_inner;
};

// A fresh store bound for the wallet, the header's two slots answered by a recorder, and
// no fly-in hook.
class WalletTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Bound before anything else, since the wallet reaches its totals through this binding.
        Bind(prefs);
        coinAnswer = CurrencyManagerScript::CoinTextUpdate.Connect([this](int32_t coin, bool effectcheck) {
            notices.push_back({'C', coin, effectcheck});
        });
        gemsAnswer = CurrencyManagerScript::GemsTextUpdate.Connect([this](int32_t gems, bool effectcheck) {
            notices.push_back({'G', gems, effectcheck});
        });
    }
    // Hands over an address, not a copy: the store must stay alive for as long as wallet calls go
    // through it.
    static void Bind(engine::IPreferences& store) { game::BinaryData::BindPreferences(&store); }
    // Empties the record as it returns it, so each expectation sees just the notices since the
    // previous one.
    Notices TakeNotices() { return std::exchange(notices, {}); }

    // First: the binding and every slot answer end with the test.
    engine::ProcessStateScope processState;
    engine::MemoryPreferences prefs;
    Notices notices;
    // Declared after `notices`, which their slots append to, so they are destroyed before it.
    engine::Connection coinAnswer, gemsAnswer;
};

} // namespace

TEST_F(WalletTest, FirstRunReadsZeroAndStoresZero) {
    EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), 0);
    EXPECT_EQ(CurrencyManagerScript::GetGemsSave(), 0);
    // The keys were absent until the two reads above; reading a missing total is what writes the
    // "0".
    EXPECT_EQ(prefs.GetString("CoinSaveString"), "0");
    EXPECT_EQ(prefs.GetString("GemsSaveString"), "0");
    EXPECT_TRUE(notices.empty());
}

TEST_F(WalletTest, CompareValueNeedsAtLeastThePriceOfAKnownCurrency) {
    CurrencyManagerScript::SetCoinSave(50);
    CurrencyManagerScript::SetGemsSave(3);
    struct Case {
        int32_t price;
        int32_t currency;
        bool expected;
    };
    // Owning exactly the price is enough: 50 coins buy at 50 but not at 51. An unknown currency is
    // refused whatever the price, even at 0 or -100.
    const std::vector<Case> cases = {
        {50, 0, true}, {51, 0, false}, {49, 0, true},     {3, 1, true},
        {4, 1, false}, {0, 2, false},  {-100, -1, false}, {0, Max, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CurrencyManagerScript::CompareValue(c.price, static_cast<CurrencyType>(c.currency)),
                  c.expected)
            << c.price << " of currency " << c.currency;
    // Neither the seeding through `SetCoinSave` and `SetGemsSave` nor the comparisons announce
    // anything.
    EXPECT_TRUE(notices.empty());
}

TEST_F(WalletTest, SubCurrencySpendsTheNamedCurrencyOnly) {
    CurrencyManagerScript::SetCoinSave(50);
    CurrencyManagerScript::SetGemsSave(3);
    // Taken after the seeding, so that writes made by the setters are not counted against
    // `SubCurrency`.
    const int flushes = prefs.flushCount;
    CurrencyManagerScript::SubCurrency(10, static_cast<CurrencyType>(2));
    CurrencyManagerScript::SubCurrency(10, static_cast<CurrencyType>(-1));
    EXPECT_EQ(prefs.flushCount, flushes) << "an unknown currency must not write";
    EXPECT_TRUE(notices.empty());

    CurrencyManagerScript::SubCurrency(10, CurrencyType::Coin);
    CurrencyManagerScript::SubCurrency(1, CurrencyType::Gems);
    EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), 40);
    EXPECT_EQ(CurrencyManagerScript::GetGemsSave(), 2);
    // A spend is announced without the effect, and each currency reports its own new total.
    EXPECT_EQ(TakeNotices(), (Notices{{'C', 40, false}, {'G', 2, false}}));
}

TEST_F(WalletTest, AddingZeroStillWritesAndNotifiesWithEffect) {
    CurrencyManagerScript::SetCoinSave(5);
    CurrencyManagerScript::SetGemsSave(2);
    const int flushes = prefs.flushCount;
    CurrencyManagerScript::AddCoin(0);
    CurrencyManagerScript::AddGems(0);
    // One flush for each currency, although neither total changed.
    EXPECT_EQ(prefs.flushCount, flushes + 2);
    EXPECT_EQ(TakeNotices(), (Notices{{'C', 5, true}, {'G', 2, true}}));
}

TEST_F(WalletTest, OverspendingLeavesANegativeTotalInTwosComplement) {
    CurrencyManagerScript::SetCoinSave(5);
    CurrencyManagerScript::SetGemsSave(3);
    CurrencyManagerScript::SubCoin(6);
    CurrencyManagerScript::SubGems(10);
    EXPECT_EQ(prefs.GetString("CoinSaveString"), std::string(32, '1'));
    // In 32 bits 7 ends in 0111; inverting the bits and adding one gives an ending of 1001 with
    // ones in front, that is 29 ones followed by 001.
    EXPECT_EQ(prefs.GetString("GemsSaveString"), std::string(29, '1') + "001");
    EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), -1);
    EXPECT_EQ(CurrencyManagerScript::GetGemsSave(), -7);
    EXPECT_EQ(TakeNotices(), (Notices{{'C', -1, false}, {'G', -7, false}}));
    // A negative total is still a total: earning climbs back through zero.
    CurrencyManagerScript::AddCoin(3);
    // -1 plus 3 is 2, stored as "10": a positive total drops its leading zeros, while a negative
    // one fills all 32 digits.
    EXPECT_EQ(prefs.GetString("CoinSaveString"), "10");
}

TEST_F(WalletTest, TotalsStopAtTheInt32LimitsInsteadOfWrapping) {
    struct Case {
        int32_t start;
        void (*change)(int32_t);
        int32_t amount;
        int32_t expected;
    };
    // The sum has to be formed in a wider type and then limited. Taking Min from 0 gives
    // 2147483648, one above Max, so it stops at Max; Max plus Min is -1, which is in range and
    // must come through untouched.
    const std::vector<Case> cases = {
        {Max - 1, &CurrencyManagerScript::AddCoin, 5, Max},
        {Min + 2, &CurrencyManagerScript::SubCoin, 10, Min},
        {0, &CurrencyManagerScript::SubCoin, Min, Max},
        {Max, &CurrencyManagerScript::AddCoin, Min, -1},
        {Max, &CurrencyManagerScript::AddGems, Max, Max},
        {Min, &CurrencyManagerScript::SubGems, 1, Min},
    };
    for (const auto& c : cases) {
        // Both currencies get the start value, so a case can name either kind of operation without
        // saying which store to seed.
        CurrencyManagerScript::SetCoinSave(c.start);
        CurrencyManagerScript::SetGemsSave(c.start);
        c.change(c.amount);
        // The function pointer itself tells which currency the case changes, and so which total to
        // read back.
        const bool coin =
            c.change == &CurrencyManagerScript::AddCoin || c.change == &CurrencyManagerScript::SubCoin;
        EXPECT_EQ(coin ? CurrencyManagerScript::GetCoinSave() : CurrencyManagerScript::GetGemsSave(),
                  c.expected)
            << c.start << " changed by " << c.amount;
        // Stops the test before `[0]` would index an empty list. One notice is also the exact
        // count: the two setters above add none.
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(TakeNotices()[0].total, c.expected);
    }
}

// The coin operations report the total they computed; the gem operations read the
// store again after writing and report what it holds.
TEST_F(WalletTest, EachChangeReadsTheStoreAfreshAndGemsReadBackAfterWriting) {
    std::vector<std::string> journal;
    JournalPreferences store(journal);
    Bind(store);
    // Seeded through the store itself, and the journal cleared afterwards, so that it begins with
    // the wallet's first operation. The gems text "10" is binary for two, which is why adding 3
    // leads to 5.
    store.SetString("CoinSaveString", "0");
    store.SetString("GemsSaveString", "10");
    journal.clear();
    // Writes into the same journal as the store, which makes the order of saving and announcing
    // visible: a listener hears a total only after it has been written and flushed.
    auto record = CurrencyManagerScript::CoinTextUpdate.Connect([&](int32_t coin, bool fx) {
        journal.push_back("coin " + std::to_string(coin) + (fx ? " fx" : ""));
    });
    auto recordGems = CurrencyManagerScript::GemsTextUpdate.Connect([&](int32_t gems, bool fx) {
        journal.push_back("gems " + std::to_string(gems) + (fx ? " fx" : ""));
    });

    CurrencyManagerScript::AddCoin(3);
    CurrencyManagerScript::AddGems(3);
    CurrencyManagerScript::SubCoin(1);
    CurrencyManagerScript::SubGems(1);
    const std::vector<std::string> expected = {
        "get CoinSaveString",
        "set CoinSaveString=11",
        "flush",
        "coin 3 fx",
        "get GemsSaveString",
        "set GemsSaveString=101",
        "flush",
        "get GemsSaveString",
        "gems 5 fx",
        "get CoinSaveString",
        "set CoinSaveString=10",
        "flush",
        "coin 2",
        "get GemsSaveString",
        "set GemsSaveString=100",
        "flush",
        "get GemsSaveString",
        "gems 4",
    };
    EXPECT_EQ(journal, expected);
}

TEST_F(WalletTest, WithoutAFlyInARewardIsCreditedAtOnce) {
    CurrencyManagerScript::CoinRewardAddAnimation(25);
    CurrencyManagerScript::GemsRewardAddAnimation(4);
    CurrencyManagerScript::CoinRewardAddAnimation(0);
    CurrencyManagerScript::GemsRewardAddAnimation(-3); // not an earning: nothing
    CurrencyManagerScript::CoinRewardAddAnimation(Min);
    EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), 25);
    EXPECT_EQ(CurrencyManagerScript::GetGemsSave(), 4);
    // Three notices for five calls: a reward of zero is still announced with the unchanged 25,
    // while the two negative ones leave no trace.
    EXPECT_EQ(TakeNotices(), (Notices{{'C', 25, true}, {'G', 4, true}, {'C', 25, true}}));
}

TEST_F(WalletTest, WithAFlyInTheRewardArrivesOnlyThroughItsCallbacks) {
    std::vector<std::string> coinPayouts, gemPayouts;
    const engine::Connection coinHook = CurrencyManagerScript::CoinRewardHook.Connect(
        [&](std::string reward) { coinPayouts.push_back(reward); });
    const engine::Connection gemsHook = CurrencyManagerScript::GemsRewardHook.Connect(
        [&](std::string reward) { gemPayouts.push_back(reward); });
    // A start other than zero shows that the shares are added to the existing total.
    CurrencyManagerScript::SetCoinSave(6);

    CurrencyManagerScript::CoinRewardAddAnimation(1234);
    CurrencyManagerScript::GemsRewardAddAnimation(-3);
    EXPECT_EQ(coinPayouts, std::vector<std::string>{"1234"});
    // With a listener connected, even a negative reward reaches it as text; the refusal seen
    // without a fly-in does not happen before the hook.
    EXPECT_EQ(gemPayouts, std::vector<std::string>{"-3"});
    EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), 6) << "nothing is credited until the icons arrive";
    EXPECT_TRUE(notices.empty());

    // What the fly-in then does: the remainder at once, one share per arriving icon.
    CurrencyManagerScript wallet;
    // 1234 splits into a remainder of 4 and ten shares of 123. The total goes from 6 to 10 with
    // the remainder, then up by 10 times 123 to 1240, which makes eleven notices.
    const auto split = game::RewardSplit::Split(coinPayouts[0]);
    wallet.ExtraCoinAdd(split.remainder);
    for (int i = 0; i < split.iconCount; ++i)
        wallet.AmountValueAdd(split.share);
    EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), 1240);
    const Notices got = TakeNotices();
    ASSERT_EQ(got.size(), 11u);
    EXPECT_EQ(got.front(), (Notice{'C', 10, true}));
    EXPECT_EQ(got.back(), (Notice{'C', 1240, true}));
}

TEST_F(WalletTest, FlyInCallbacksAddOnlyWholeInt32Texts) {
    // The whole text must be a number that fits an int32. A minus sign is accepted, but a plus
    // sign, a blank on either side, trailing letters or a value one above the limit yields no
    // amount.
    const std::vector<std::pair<std::string, std::optional<int32_t>>> cases = {
        {"4", 4},
        {"0", 0},
        {"-2", -2},
        {"2147483647", Max},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"+5", std::nullopt},
        {"2147483648", std::nullopt},
        {"99999999999", std::nullopt},
    };
    // Stands outside any scene, which is enough for the callbacks called here.
    CurrencyManagerScript wallet;
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(CurrencyManagerScript::ParseAmount(text), value) << '"' << text << '"';
        CurrencyManagerScript::SetCoinSave(10);
        CurrencyManagerScript::SetGemsSave(10);
        // One share callback for coins and one remainder callback for gems; a text that is no
        // amount must leave both silent.
        wallet.AmountValueAdd(text);
        wallet.ExtraGemsAdd(text);
        // Limits the amount before adding, so the expectation itself cannot overflow: for Max it
        // is 10 + (Max - 10) = Max, and for -2 it is 8.
        const Notices expected = value ? Notices{{'C', 10 + std::min(*value, Max - 10), true},
                                                 {'G', 10 + std::min(*value, Max - 10), true}}
                                       : Notices{};
        EXPECT_EQ(TakeNotices(), expected) << '"' << text << '"';
    }
}

TEST_F(WalletTest, ComponentAnswersTheIconSlotWhileEnabledAndReportsTotalsOnItsFirstFrame) {
    CurrencyManagerScript::SetCoinSave(40);
    CurrencyManagerScript::SetGemsSave(7);
    {
        // The engine lives in an inner block so that its destruction can be checked after the
        // closing brace.
        engine::Engine engine;
        engine.Scenes().Register("T", [](engine::Scene& s, engine::Engine&) {
            s.Root().CreateChild("Wallet")->AddComponent<CurrencyManagerScript>();
        });
        engine.Scenes().LoadScene("T");
        // After this tick the scene is active and the wallet published, but its first frame is
        // still to come.
        engine.Tick(0);
        engine::Node* node = engine.Scenes().ActiveScene()->Find("Wallet");
        auto* wallet = node->GetComponent<CurrencyManagerScript>();
        ASSERT_NE(wallet, nullptr);
        EXPECT_EQ(CurrencyManagerScript::Instance, wallet);
        EXPECT_TRUE(notices.empty()) << "totals are reported on the first frame, not on load";

        engine.Tick(0.016f);
        EXPECT_EQ(TakeNotices(), (Notices{{'C', 40, false}, {'G', 7, false}}));

        auto& icon = CurrencyManagerScript::GetCurrencyIcon;
        EXPECT_EQ(icon(static_cast<int32_t>(CurrencyType::Coin)), "ui/coin");
        EXPECT_EQ(icon(static_cast<int32_t>(CurrencyType::Gems)), "ui/gem");
        // An index outside the icon list gets an empty name rather than an out-of-range read.
        EXPECT_EQ(icon(2), "");
        EXPECT_EQ(icon(-1), "");

        node->SetActive(false);
        EXPECT_EQ(icon.AnswerCount(), 0u);
        // With no answer connected, the call itself returns the empty default.
        EXPECT_EQ(icon(0), "");
        // Changed while the node is inactive, so the next answer shows that the new list is used
        // after enabling.
        wallet->CurrencyIcon = {"ui/star", "ui/check"};
        node->SetActive(true);
        EXPECT_EQ(icon.AnswerCount(), 1u);
        EXPECT_EQ(icon(0), "ui/star");
        engine.Tick(0.016f);
        EXPECT_TRUE(notices.empty()) << "the first frame runs once";

        // The slot and the published instance are checked after one more tick.
        node->Destroy();
        engine.Tick(0.016f);
        EXPECT_EQ(icon.AnswerCount(), 0u);
        EXPECT_EQ(CurrencyManagerScript::Instance, nullptr);

        // A wallet that goes with its engine is unpublished as well.
        engine.Scenes().LoadScene("T");
        // Brings up a second wallet and leaves it alive, so that this time the engine's own
        // destruction has to clear the instance and the slot.
        engine.Tick(0);
        EXPECT_NE(CurrencyManagerScript::Instance, nullptr);
    }
    EXPECT_EQ(CurrencyManagerScript::Instance, nullptr);
    EXPECT_EQ(CurrencyManagerScript::GetCurrencyIcon.AnswerCount(), 0u);
}
