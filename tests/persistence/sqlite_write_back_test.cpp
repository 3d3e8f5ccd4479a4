// A save that another writer locks for a while during the run: the run plays on its
// in-memory copy, tries the file again at the safe points, and once the file takes
// writes it gets back everything the player did meanwhile. Real files, with a second
// connection holding the lock.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TempDir.h"
#include "app/lib/GameSession.h"
#include "engine/core/Node.h"
#include "engine/prefs/SqlitePreferences.h"
#include "engine/services/Log.h"
#include "game/economy/CurrencyManagerScript.h"

namespace fs = std::filesystem;
using engine::SqliteOptions;
using engine::SqlitePreferences;

namespace {

constexpr const char* Coins = "CoinSaveString";

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Another program's connection to the save. Lock() takes the write lock as a writer in
// the middle of its own change does; `exclusive` also shuts readers out.
class OtherWriter {
public:
    explicit OtherWriter(const fs::path& path) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &m_db), SQLITE_OK);
    }
    ~OtherWriter() { sqlite3_close(m_db); }
    void Lock(bool exclusive = false) {
        Run(exclusive ? "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                        "INSERT OR REPLACE INTO prefs VALUES('other', 'theirs');"
                      : "BEGIN IMMEDIATE; INSERT OR REPLACE INTO prefs VALUES('other', 'theirs');");
    }
    // Ends its change (kept) and lets go of the file.
    void Release() {
        Run("COMMIT; PRAGMA locking_mode=NORMAL;");
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    void Run(const char* sql) {
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(m_db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
        sqlite3_free(message);
    }

private:
    sqlite3* m_db = nullptr;
};

struct WriteBack : ::testing::Test {
    TempDir dir;
    fs::path save = dir / "save.db";
    engine::Log log;
    engine::CapturingLogSink lines{log};

    SqliteOptions Options() {
        SqliteOptions options;
        options.path = save;
        options.log = &log;
        return options;
    }
    // A save with a few values, as the last run left it.
    void WriteSave() {
        auto store = SqlitePreferences::TryOpen(Options());
        ASSERT_TRUE(store);
        store->SetString(Coins, "1111101000");
        store->SetString("LevelSaveString", "11");
        store->SetString("TutorialStartSaveString", "1");
        store->SetString("PlayerAvatorIconSaveString", "11");
    }
    // The last run's save, opened by this run.
    std::unique_ptr<SqlitePreferences> OpenSaved() {
        WriteSave();
        return SqlitePreferences::TryOpen(Options());
    }
    // What the file holds now, read as the next run would.
    std::unique_ptr<SqlitePreferences> Reader() { return SqlitePreferences::OpenForReading(Options()); }
    int Infos(const std::string& part) {
        return int(std::count_if(lines.Entries().begin(), lines.Entries().end(), [&](const engine::LogEntry& e) {
            return e.level == engine::LogLevel::Info && e.text.find(part) != std::string::npos;
        }));
    }
    // What the player does while the file is locked: a purchase as one group (its first
    // write meets the lock), a level won, a key given up.
    static void PlayWhileLocked(SqlitePreferences& store) {
        store.BeginTransaction();
        store.SetString(Coins, "1100100");
        store.SetString("CategoryItemUnlockSaveString012", "1");
        store.CommitTransaction();
        store.SetString("LevelSaveString", "100");
        store.DeleteKey("TutorialStartSaveString");
    }
    // The same, with the lock taken before and gone after.
    void PlayThroughABriefLock(SqlitePreferences& store) {
        OtherWriter other(save);
        other.Lock();
        PlayWhileLocked(store);
        other.Release();
    }
    static void ExpectPlayed(SqlitePreferences& store) {
        EXPECT_EQ(store.GetString(Coins), "1100100");
        EXPECT_EQ(store.GetString("CategoryItemUnlockSaveString012"), "1");
        EXPECT_EQ(store.GetString("LevelSaveString"), "100");
        EXPECT_FALSE(store.HasKey("TutorialStartSaveString"));
    }
};

} // namespace

TEST_F(WriteBack, ALockThatPassesMidRunGetsTheRunsProgressBackAndSavingGoesOn) {
    auto store = OpenSaved();
    ASSERT_TRUE(store);
    OtherWriter other(save);
    other.Lock();
    PlayWhileLocked(*store);
    ASSERT_TRUE(store->InMemory());
    EXPECT_FALSE(store->NotKeptReason().empty());
    ExpectPlayed(*store);

    // Still locked at a safe point: the copy stays the truth, nothing is said again.
    const size_t linesBefore = lines.Entries().size();
    store->Checkpoint();
    EXPECT_TRUE(store->InMemory());
    EXPECT_EQ(lines.Entries().size(), linesBefore);
    store->SetString("VoteSaveString", "1");

    other.Release();
    store->Checkpoint();
    ASSERT_FALSE(store->InMemory());
    EXPECT_EQ(store->NotKeptReason(), "");
    EXPECT_EQ(Infos("can be written again"), 1);
    EXPECT_EQ(store->FailedWrites(), 1);

    // Back on the file: what the player did is there, and so is the other writer's change.
    store->SetString("after", "1");
    auto reader = Reader();
    ASSERT_TRUE(reader);
    ExpectPlayed(*reader);
    EXPECT_EQ(reader->GetString("VoteSaveString"), "1");
    EXPECT_EQ(reader->GetString("other"), "theirs");
    EXPECT_EQ(reader->GetString("after"), "1");
    reader.reset();
    // The next run opens the file as it always has.
    store.reset();
    auto next = SqlitePreferences::TryOpen(Options());
    ASSERT_TRUE(next);
    ExpectPlayed(*next);
    EXPECT_EQ(next->GetString("after"), "1");
}

// Quitting is the last safe point: a lock gone by then still gets the run's progress kept.
TEST_F(WriteBack, ALockGoneByTheTimeTheGameClosesStillGetsTheRunSaved) {
    auto store = OpenSaved();
    ASSERT_TRUE(store);
    PlayThroughABriefLock(*store);
    ASSERT_TRUE(store->InMemory());
    store.reset();
    auto reader = Reader();
    ASSERT_TRUE(reader);
    ExpectPlayed(*reader);
}

// A store opened only for looking (the save inspector) never writes to the file, not even
// what was written to it and kept in memory.
TEST_F(WriteBack, AStoreOpenedForLookingNeverWritesBack) {
    WriteSave();
    const std::string before = ReadFile(save);
    {
        auto looking = Reader();
        ASSERT_TRUE(looking);
        looking->SetString(Coins, "1");
        EXPECT_TRUE(looking->InMemory());
        looking->Checkpoint();
        EXPECT_TRUE(looking->InMemory());
    }
    EXPECT_EQ(ReadFile(save), before);
}

// Whatever stands at the save's path when the lock is gone is judged as at open: a file
// that is not a save of this game is never written into; it goes aside untouched and a
// fresh save is made from the run's copy, old values and new.
TEST_F(WriteBack, AFileReplacedMeanwhileIsJudgedAsAtOpenAndNeverWrittenInto) {
    struct Case {
        const char* name;
        const char* replacement; // the bytes put at the path; null: the file is gone
        const char* foreignTable; // or a database of another program
    };
    const std::string garbage(5000, 'x');
    for (const Case& c : {Case{"replaced by another kind of file", garbage.c_str(), nullptr},
                          Case{"replaced by another program's database", nullptr, "CREATE TABLE prefs(id INTEGER, v BLOB)"},
                          Case{"deleted", nullptr, nullptr}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.Path());
        fs::create_directories(dir.Path());
        auto store = OpenSaved();
        ASSERT_TRUE(store);
        PlayThroughABriefLock(*store);
        ASSERT_TRUE(store->InMemory());
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(save.string() + suffix);
        std::string placed;
        if (c.replacement) {
            std::ofstream(save, std::ios::binary) << c.replacement;
            placed = c.replacement;
        } else if (c.foreignTable) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(db, c.foreignTable, nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
            placed = ReadFile(save);
        }

        store->Checkpoint();
        ASSERT_FALSE(store->InMemory());
        std::vector<fs::path> aside;
        for (const auto& e : fs::directory_iterator(dir.Path()))
            if (e.path().filename().string().rfind("save.db.corrupt-", 0) == 0) aside.push_back(e.path());
        if (placed.empty()) {
            EXPECT_TRUE(aside.empty());
        } else {
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(ReadFile(aside[0]), placed) << "the file found there is kept byte for byte";
        }
        auto reader = Reader();
        ASSERT_TRUE(reader);
        ExpectPlayed(*reader);
        EXPECT_EQ(reader->GetString("PlayerAvatorIconSaveString"), "11") << "the copy holds what the file held";
        EXPECT_EQ(Infos("fresh save"), 1);
        lines.Clear();
    }
}

// When the lock also kept the run from reading the file, its copy is not the save but a
// fresh start: it must never be written over the real one, however long the run lasts.
TEST_F(WriteBack, ACopyThatCouldNotBeReadFromTheFileIsNeverWrittenBack) {
    WriteSave();
    OtherWriter other(save);
    other.Lock(/*exclusive=*/true);
    SqliteOptions options = Options();
    options.openBusyTimeoutMs = 0;
    auto opened = SqlitePreferences::OpenOrRecover(options);
    ASSERT_FALSE(opened.persistent);
    EXPECT_EQ(opened.store->GetString("LevelSaveString"), "") << "nothing could be read";
    opened.store->SetString(Coins, "1");
    other.Release();
    opened.store->Checkpoint();
    opened.store->Checkpoint();
    EXPECT_FALSE(opened.store->NotKeptReason().empty());
    auto reader = Reader();
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->GetString(Coins), "1111101000");
    EXPECT_EQ(reader->GetString("LevelSaveString"), "11");
}

// A file locked when the run starts is read and played on as a copy that, too, goes back
// to the file once the lock is gone.
TEST_F(WriteBack, ASaveLockedAtOpenIsWrittenBackOnceTheLockIsGone) {
    WriteSave();
    OtherWriter other(save);
    other.Lock();
    SqliteOptions options = Options();
    options.openBusyTimeoutMs = 0;
    auto opened = SqlitePreferences::OpenOrRecover(options);
    ASSERT_FALSE(opened.persistent);
    EXPECT_EQ(opened.store->GetString(Coins), "1111101000") << "the run starts from what was saved";
    EXPECT_FALSE(opened.store->NotKeptReason().empty());
    opened.store->SetString(Coins, "1100100");
    opened.store->Checkpoint();
    EXPECT_FALSE(opened.store->NotKeptReason().empty());

    other.Release();
    opened.store->Checkpoint();
    EXPECT_EQ(opened.store->NotKeptReason(), "");
    opened.store->SetString("LevelSaveString", "100");
    auto reader = Reader();
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->GetString(Coins), "1100100");
    EXPECT_EQ(reader->GetString("LevelSaveString"), "100");
    EXPECT_EQ(reader->GetString("other"), "theirs");
}

// The whole game on a real save: a lock in the middle of the main menu moves the run onto
// its copy and the panel says so; the next scene load finds the file free, writes the
// coins earned meanwhile back, and the panel no longer claims progress is lost.
TEST_F(WriteBack, TheGameGetsItsSaveBackAtTheNextSceneLoad) {
    auto store = OpenSaved();
    ASSERT_TRUE(store);
    runway::SessionOptions sessionOptions;
    sessionOptions.preferences = store.get();
    runway::GameSession session(sessionOptions);
    auto shown = [&session] {
        engine::Node* panel = session.Find("SaveWarningCanvas/Panel");
        return panel && panel->ActiveInHierarchy();
    };
    ASSERT_TRUE(session.Load("MainMenu"));
    session.Step(2);
    ASSERT_FALSE(shown());

    auto other = std::make_unique<OtherWriter>(save);
    other->Lock();
    game::CurrencyManagerScript::AddCoin(60);
    session.Step(1);
    EXPECT_TRUE(store->InMemory());
    EXPECT_TRUE(shown());
    other->Release();
    other.reset();

    ASSERT_TRUE(session.Load("GamePlay"));
    session.Step(2);
    EXPECT_FALSE(store->InMemory());
    EXPECT_FALSE(shown());
    auto reader = Reader();
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->GetString(Coins), "10000100100"); // 1000 + 60
}
