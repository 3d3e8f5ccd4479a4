// Grouped writes: the stores' transactions and the game's SaveTransaction scope.
#include "game/persistence/SaveTransaction.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "ChildProcess.h"
#include "TempDir.h"
#include "engine/core/ProcessState.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/SqlitePreferences.h"
#include "game/persistence/GameDataSave.h"

namespace fs = std::filesystem;
using engine::IPreferences;
using engine::SqliteOptions;
using engine::SqlitePreferences;

namespace {

// Sets nothing but the path, so the store under test runs with its default options.
SqliteOptions At(const fs::path& path) {
    SqliteOptions o;
    o.path = path;
    return o;
}

// One store under test, and a way to see what has reached lasting storage.
struct StoreUnderTest {
    // Declared before the store so that it is destroyed after it: members go in reverse order, and
    // the database is closed before its folder's object ends.
    TempDir dir;
    std::unique_ptr<IPreferences> store;
    // Points into `store` and owns nothing. It stays null for SQLite, so the tests also use it to
    // ask which kind of store they have.
    engine::MemoryPreferences* memory = nullptr;

    explicit StoreUnderTest(bool sqlite) {
        if (sqlite) {
            store = SqlitePreferences::TryOpen(At(dir / "save.db"));
        } else {
            auto owned = std::make_unique<engine::MemoryPreferences>();
            // The raw pointer is taken before the move, since `owned` is null afterwards.
            memory = owned.get();
            store = std::move(owned);
        }
    }
    // The text as another process would read it now (the memory store has no other
    // reader: its own view is what it keeps).
    std::string Kept(const std::string& key) {
        if (memory) return memory->GetString(key);
        // A second connection sees only what has been committed, never the open group of the
        // first. The marker text keeps a failed open apart from a missing key, which reads as an
        // empty string.
        auto reader = SqlitePreferences::OpenForReading(At(dir / "save.db"));
        return reader ? reader->GetString(key) : "<cannot read>";
    }
};

class GroupedWrites : public ::testing::TestWithParam<bool> {};

TEST_P(GroupedWrites, NestedGroupsCommitOnceAtTheOutermostEnd) {
    StoreUnderTest s(GetParam());
    IPreferences& store = *s.store;
    store.SetString("CoinSaveString", "1000");
    // Counted after the first write, so the comparison at the end covers the group alone.
    const int flushesBefore = s.memory ? s.memory->flushCount : 0;

    store.BeginTransaction();
    store.SetString("CoinSaveString", "110");
    // A flush inside a group must not commit it. The two flushes and two commits below still add
    // up to one flush in the memory store's count.
    store.Flush();
    store.BeginTransaction();
    store.SetString("CategoryItemUnlockSaveString023", "1");
    store.Flush();
    store.CommitTransaction(); // inner: nothing is committed yet
    EXPECT_EQ(store.GetString("CategoryItemUnlockSaveString023"), "1") << "a group reads its own writes";
    // Skipped for the memory store, whose only view already includes the group's own writes.
    if (!s.memory) {
        EXPECT_EQ(s.Kept("CoinSaveString"), "1000");
        EXPECT_EQ(s.Kept("CategoryItemUnlockSaveString023"), "");
    }
    store.CommitTransaction();
    EXPECT_EQ(s.Kept("CoinSaveString"), "110");
    EXPECT_EQ(s.Kept("CategoryItemUnlockSaveString023"), "1");
    if (s.memory) {
        EXPECT_EQ(s.memory->flushCount, flushesBefore + 1) << "one flush for the group";
    }

    // Unmatched ends are ignored, and writes commit one by one again.
    store.CommitTransaction();
    // If either stray end upset the nesting count, the next write could be held back in a group
    // nobody closes. Reading it through `Kept` shows that it was committed by itself.
    store.RollbackTransaction();
    store.SetString("GemsSaveString", "1");
    EXPECT_EQ(s.Kept("GemsSaveString"), "1");
}

TEST_P(GroupedWrites, RollbackUndoesTheWholeGroupEvenFromAnInnerLevel) {
    // The two cases differ only in the level that gives up; the state expected afterwards is the
    // same.
    struct Case {
        const char* name;
        bool innerRollback;
    };
    for (const Case c : {Case{"outermost rollback", false}, Case{"inner rollback, outer commit", true}}) {
        StoreUnderTest s(GetParam());
        IPreferences& store = *s.store;
        store.SetString("CoinSaveString", "1000");
        // Deleted inside the group, so the rollback has to bring back a removed key as well as an
        // overwritten value.
        store.SetString("gone", "kept");
        store.BeginTransaction();
        store.SetString("CoinSaveString", "0");
        store.DeleteKey("gone");
        store.BeginTransaction();
        store.SetString("new", "1");
        if (c.innerRollback) {
            // An inner rollback condemns the whole group but does not close it. The nesting stays
            // balanced, and the outer commit below ends the group without keeping anything.
            store.RollbackTransaction();
            store.SetString("after", "1"); // still part of the abandoned group
            store.CommitTransaction();
        } else {
            // An inner commit is not final: the outer rollback still takes "new" away.
            store.CommitTransaction();
            store.RollbackTransaction();
        }
        EXPECT_EQ(store.GetString("CoinSaveString"), "1000") << c.name;
        EXPECT_EQ(store.GetString("gone"), "kept") << c.name;
        EXPECT_FALSE(store.HasKey("new")) << c.name;
        EXPECT_FALSE(store.HasKey("after")) << c.name;
        EXPECT_EQ(s.Kept("CoinSaveString"), "1000") << c.name;
        store.SetString("CoinSaveString", "5"); // the store goes on normally
        EXPECT_EQ(s.Kept("CoinSaveString"), "5") << c.name;
    }
}

// The parameter picks the store: false is the memory store, true the SQLite one. The lambda puts
// that name in the test's name in place of an index.
INSTANTIATE_TEST_SUITE_P(Stores, GroupedWrites, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

// The game's scope groups the writes of every save store bound to the process-wide
// preferences; nested scopes join the outermost; an exception keeps nothing.
TEST(SaveTransactionTest, GroupsTheBoundStoresWritesAndNestsIntoTheOutermost) {
    engine::ProcessStateScope processState; // the binding ends with the test
    TempDir dir;
    auto store = SqlitePreferences::TryOpen(At(dir / "save.db"));
    ASSERT_TRUE(store);
    game::BinaryData::BindPreferences(store.get());
    // Opens a new reader for each call, so every answer comes from the file as committed at that
    // moment.
    auto kept = [&](const std::string& key) {
        return SqlitePreferences::OpenForReading(At(dir / "save.db"))->GetString(key);
    };
    game::GameDataSave save;
    // Numbers are saved as binary digits: 300 = 256 + 32 + 8 + 4 reads "100101100" in the file,
    // and 200 = 128 + 64 + 8 reads "11001000".
    save.SetGameDataSaveInt("CoinSaveString", 300);
    {
        game::SaveTransaction purchase;
        save.SetGameDataSaveInt("CoinSaveString", 200);
        {
            game::SaveTransaction inner;
            save.SetGameDataSaveBool("CategoryItemUnlockSaveString012", true);
        }
        // The inner scope has ended but the outer one has not, so the file still shows the state
        // before the purchase.
        EXPECT_EQ(kept("CategoryItemUnlockSaveString012"), "");
        EXPECT_EQ(kept("CoinSaveString"), "100101100");
    }
    EXPECT_EQ(kept("CoinSaveString"), "11001000");
    EXPECT_EQ(kept("CategoryItemUnlockSaveString012"), "1");

    // The scope is left by unwinding rather than by its normal end, so the 0 written inside it
    // must be dropped.
    try {
        game::SaveTransaction failing;
        save.SetGameDataSaveInt("CoinSaveString", 0);
        throw std::runtime_error("interrupted");
    } catch (const std::runtime_error&) {
    }
    // Checked from both sides: the game's own view is back at 200, and the file never changed.
    EXPECT_EQ(save.GetGameDataSaveInt("CoinSaveString"), 200);
    EXPECT_EQ(kept("CoinSaveString"), "11001000");
}

// A process that dies inside a group leaves the file as it was before the group.
TEST(SaveTransactionTest, AProcessKilledInsideAGroupKeepsNoneOfIt) {
    TempDir dir;
    const fs::path path = dir / "save.db";
    {
        // This store closes with the block, so no connection is open here when a child is started.
        auto store = SqlitePreferences::TryOpen(At(path));
        ASSERT_TRUE(store);
        store->SetString("CoinSaveString", "1000");
    }
    // All runs share one file, so each opens what the killed writers before it left behind. The
    // key carries the run number to show which run leaked a write.
    for (int run = 0; run < 20; ++run) {
        ChildProcess writer([&](int ready) {
            auto store = SqlitePreferences::TryOpen(At(path));
            if (!store) _exit(2);
            store->BeginTransaction();
            store->SetString("CoinSaveString", "0");
            store->SetString("unlock" + std::to_string(run), "1");
            store->Flush();
            // Sent only after the writes and the flush, so the kill is sure to land in a group
            // that has something to lose.
            ChildProcess::Send(ready, 1);
            // Keeps the child alive with its group open; the store's destructor never gets to run.
            for (;;) pause();
        });
        uint32_t mark = 0;
        ASSERT_TRUE(writer.Receive(mark)) << "run " << run;
        ASSERT_TRUE(writer.Kill());

        SqlitePreferences::OpenError error;
        // A plain open has to succeed here, with the error text shown if it does not.
        auto store = SqlitePreferences::TryOpen(At(path), &error);
        ASSERT_TRUE(store) << error.message;
        EXPECT_EQ(store->GetString("CoinSaveString"), "1000") << "run " << run;
        EXPECT_FALSE(store->HasKey("unlock" + std::to_string(run))) << "run " << run;
    }
}

} // namespace
