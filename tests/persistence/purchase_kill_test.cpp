// Purchases killed at the worst moment: a forked copy of a running dress-up (or makeup)
// area buys items through the real controller on a real save file and is killed with
// SIGKILL, either right after the price is spent (before the unlock is written) or at a
// random point of a stream of purchases. Afterwards the coins and gems left must always
// match the items unlocked.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TempDir.h"
#include "engine/prefs/SqlitePreferences.h"
#include "game/persistence/GameDataSave.h"
#include "game/persistence/SaveEncoding.h"
#include "game/persistence/SaveTransaction.h"
#include "makeup/MakeupFixture.h"
#include "wardrobe/WardrobeFixture.h"

namespace fs = std::filesystem;
using game::CurrencyManagerScript;

namespace {

constexpr int32_t StartCoins = 1000;
constexpr int32_t StartGems = 100;

struct Purchasable {
    std::string unlockKey;
    int32_t price;
    bool gems;
};

// Forwards to the save file; when asked, stops the process dead right after a price is
// spent, telling the parent it is there.
class StopAfterPrice final : public engine::IPreferences {
public:
    StopAfterPrice(engine::IPreferences& inner, int notify, bool stop) : m_inner(inner), m_notify(notify), m_stop(stop) {}
    std::string GetString(const std::string& key) override { return m_inner.GetString(key); }
    void SetString(const std::string& key, const std::string& value) override {
        m_inner.SetString(key, value);
        if (m_stop && (key == CurrencyManagerScript::CoinSaveKey || key == CurrencyManagerScript::GemsSaveKey)) {
            ChildProcess::Send(m_notify, ~0u);
            for (;;) pause();
        }
    }
    int32_t GetInt(const std::string& key, int32_t fallback) override { return m_inner.GetInt(key, fallback); }
    void SetInt(const std::string& key, int32_t value) override { m_inner.SetInt(key, value); }
    bool HasKey(const std::string& key) override { return m_inner.HasKey(key); }
    void DeleteKey(const std::string& key) override { m_inner.DeleteKey(key); }
    std::vector<std::string> Keys() override { return m_inner.Keys(); }
    void Flush() override { m_inner.Flush(); }
    void BeginTransaction() override { m_inner.BeginTransaction(); }
    void CommitTransaction() override { m_inner.CommitTransaction(); }
    void RollbackTransaction() override { m_inner.RollbackTransaction(); }

private:
    engine::IPreferences& m_inner;
    int m_notify;
    bool m_stop;
};

engine::SqliteOptions At(const fs::path& path) {
    engine::SqliteOptions o;
    o.path = path;
    return o;
}

void WriteStart(const fs::path& path, const std::vector<Purchasable>& items) {
    auto store = engine::SqlitePreferences::TryOpen(At(path));
    ASSERT_TRUE(store);
    game::GameDataSave save(*store);
    save.SetGameDataSaveInt(CurrencyManagerScript::CoinSaveKey, StartCoins);
    save.SetGameDataSaveInt(CurrencyManagerScript::GemsSaveKey, StartGems);
    for (const Purchasable& item : items) save.SetGameDataSaveBool(item.unlockKey, false);
}

// The child's life: buy every item still locked, one acknowledgement per purchase, then
// hand them all back in one group and start over.
[[noreturn]] void BuyForever(const fs::path& path, const std::vector<Purchasable>& items,
                             const std::function<void(size_t)>& buy, int notify, bool stopAfterPrice) {
    auto file = engine::SqlitePreferences::TryOpen(At(path));
    if (!file) _exit(2);
    StopAfterPrice store(*file, notify, stopAfterPrice);
    game::BinaryData::BindPreferences(&store);
    game::GameDataSave save;
    for (uint32_t n = 0;; ++n) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (save.GetGameDataSaveBool(items[i].unlockKey)) continue;
            buy(i);
            if (!save.GetGameDataSaveBool(items[i].unlockKey) || file->InMemory()) _exit(3);
            ChildProcess::Send(notify, n);
        }
        game::SaveTransaction refund;
        save.SetGameDataSaveInt(CurrencyManagerScript::CoinSaveKey, StartCoins);
        save.SetGameDataSaveInt(CurrencyManagerScript::GemsSaveKey, StartGems);
        for (const Purchasable& item : items) save.SetGameDataSaveBool(item.unlockKey, false);
    }
}

// What the file holds, as a text for the failure message, and whether it adds up.
bool AddsUp(const fs::path& path, const std::vector<Purchasable>& items, std::string& state) {
    auto store = engine::SqlitePreferences::OpenForReading(At(path));
    if (!store) {
        state = "the file cannot be read";
        return false;
    }
    const auto coins = game::SaveEncoding::DecodeInt(store->GetString(CurrencyManagerScript::CoinSaveKey));
    const auto gems = game::SaveEncoding::DecodeInt(store->GetString(CurrencyManagerScript::GemsSaveKey));
    int32_t expectCoins = StartCoins, expectGems = StartGems;
    state = "coins " + (coins ? std::to_string(*coins) : "?") + ", gems " + (gems ? std::to_string(*gems) : "?") +
            ", unlocked:";
    for (const Purchasable& item : items) {
        if (store->GetString(item.unlockKey) != "1") continue;
        state += " " + item.unlockKey;
        (item.gems ? expectGems : expectCoins) -= item.price;
    }
    return coins == expectCoins && gems == expectGems;
}

// Runs `runs` children killed right after a price is spent, then `runs` killed at random.
void KillPurchases(const std::vector<Purchasable>& items, const std::function<void(size_t)>& buy, int runs) {
    TempDir dir;
    const fs::path path = dir / "save.db";
    WriteStart(path, items);
    std::mt19937 random(20261225);
    for (int run = 0; run < 2 * runs; ++run) {
        const bool worstMoment = run < runs;
        ChildProcess buyer([&](int notify) { BuyForever(path, items, buy, notify, worstMoment); });
        // At the worst moment the child says so itself; otherwise let a random number of
        // purchases through, then kill it wherever it is.
        const int wanted = worstMoment ? 1 : std::uniform_int_distribution<int>(1, 12)(random);
        for (int got = 0; got < wanted; ++got) {
            uint32_t mark = 0;
            ASSERT_TRUE(buyer.Receive(mark)) << "the buyer died early in run " << run;
        }
        ASSERT_TRUE(buyer.Kill()) << "run " << run;
        std::string state;
        ASSERT_TRUE(AddsUp(path, items, state)) << "run " << run << (worstMoment ? " (killed after the price)" : "")
                                                << ": " << state;
    }
}

struct ClothingPurchases : wardrobetest::WardrobeFixture {};

TEST_F(ClothingPurchases, KilledBuyersNeverLoseAPurchase) {
    Open(0);
    ChooseCategory(2); // shoes: items 2 to 5 are locked, 40 to 100 coins
    std::vector<Purchasable> items;
    for (int i = 2; i < 6; ++i) items.push_back({Key(0, 2, i), 20 * i, false});
    KillPurchases(items, [this](size_t i) {
        const int item = int(i) + 2;
        Manager().CategoryItemClickFunction(item, ItemButton(item));
        Manager().ItemBuy(ItemButton(item));
    }, 150);
}

struct MakeupPurchases : maketest::MakeupFixture {};

TEST_F(MakeupPurchases, KilledBuyersNeverLoseAPurchase) {
    OpenMakeupArea(); // lipstick: item 2 costs 40 coins, item 3 five gems
    const std::vector<Purchasable> items = {{"MakeupItemUnlockSaveString002", 40, false},
                                            {"MakeupItemUnlockSaveString003", 5, true}};
    KillPurchases(items, [this](size_t i) {
        const int item = int(i) + 2;
        Manager().MakeupItemClickFunction(item, &ItemButton(item));
        Manager().ItemBuy(&ItemButton(item));
    }, 100);
}

} // namespace
