// Saves that open but cannot be written. Each fault is real for the process that meets
// it, root included: permissions are met by a child process that has given up root (root
// ignores permission bits), a lock is held by another process, and a full disk is a cap
// on the file's pages, which SQLite reports exactly as it reports a full disk.
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "ChildProcess.h"
#include "TempDir.h"
#include "engine/prefs/SqlitePreferences.h"

namespace fs = std::filesystem;
using engine::SqliteOptions;
using engine::SqlitePreferences;

namespace {

constexpr const char* Coins = "CoinSaveString";
constexpr const char* SavedCoins = "1111101000"; // 1000

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Sql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// A sound save holding a few values, closed, with no free pages left in it.
void WriteSave(const fs::path& path) {
    {
        SqliteOptions options;
        options.path = path;
        auto store = SqlitePreferences::TryOpen(options);
        ASSERT_TRUE(store);
        store->SetString(Coins, SavedCoins);
        for (int i = 0; i < 50; ++i) store->SetString("CategoryItemUnlockSaveString0" + std::to_string(i), "1");
    }
    Sql(path, "VACUUM");
}

// Gives up root, so that permission bits hold; a process that is not root keeps its user.
void BecomeUnprivileged() {
    if (geteuid() != 0) return;
    if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(90);
}

// What the game's way in made of the save, seen by the process that opened it.
struct Outcome {
    bool persistent = false;
    bool movedAside = false;
    std::string notKept;   // the store's NotKeptReason()
    std::string coins;     // the text the run reads under CoinSaveString
    bool writesWork = false; // a write reads back in the run
};

Outcome OpenTheGamesWay(const SqliteOptions& options, bool unprivileged) {
    ChildProcess opener([&](int out) {
        if (unprivileged) BecomeUnprivileged();
        auto opened = SqlitePreferences::OpenOrRecover(options);
        const std::string coins = opened.store->GetString(Coins);
        opened.store->SetString("after", "1");
        const bool works = opened.store->GetString("after") == "1";
        ChildProcess::SendText(out, std::string(opened.persistent ? "1" : "0") + (opened.movedAsideTo.empty() ? "0" : "1") +
                                        (works ? "1" : "0") + coins + "\n" + opened.store->NotKeptReason());
        _exit(0);
    });
    const std::string text = opener.ReceiveAll();
    EXPECT_EQ(opener.Wait(), 0);
    Outcome outcome;
    if (text.size() < 4) return outcome;
    outcome.persistent = text[0] == '1';
    outcome.movedAside = text[1] == '1';
    outcome.writesWork = text[2] == '1';
    const size_t newline = text.find('\n');
    outcome.coins = text.substr(3, newline - 3);
    outcome.notKept = text.substr(newline + 1);
    return outcome;
}

struct UnwritableCase {
    const char* name;
    // Makes the fault; may start a process that holds the file.
    void (*prepare)(const fs::path& dir, const fs::path& save, std::unique_ptr<ChildProcess>& holder,
                    SqliteOptions& options);
    bool unprivileged;
    const char* reason; // "" when the file is moved aside instead
};

const UnwritableCase kUnwritable[] = {
    {"a read-only file",
     [](const fs::path& dir, const fs::path& save, std::unique_ptr<ChildProcess>&, SqliteOptions&) {
         fs::permissions(dir, fs::perms::all);
         fs::permissions(save, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
     },
     true, "is read-only"},
    {"a read-only folder",
     [](const fs::path& dir, const fs::path& save, std::unique_ptr<ChildProcess>&, SqliteOptions&) {
         fs::permissions(save, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
         fs::permissions(dir, fs::perms::all & ~(fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write));
     },
     true, "is read-only"},
    {"a file locked by another process",
     [](const fs::path&, const fs::path& save, std::unique_ptr<ChildProcess>& holder, SqliteOptions&) {
         holder = std::make_unique<ChildProcess>([save](int ready) {
             sqlite3* db = nullptr;
             if (sqlite3_open(save.c_str(), &db) != SQLITE_OK) _exit(2);
             if (sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT INTO prefs VALUES('other', 'x')", nullptr, nullptr,
                              nullptr) != SQLITE_OK)
                 _exit(3);
             ChildProcess::Send(ready, 1);
             for (;;) pause();
         });
         uint32_t mark = 0;
         ASSERT_TRUE(holder->Receive(mark));
     },
     false, "another program is using it"},
    {"a full disk",
     [](const fs::path&, const fs::path&, std::unique_ptr<ChildProcess>&, SqliteOptions& options) {
         options.maxPageCount = 1; // no page beyond those the file has
     },
     false, "the disk is full"},
    {"a table that cannot take a write",
     [](const fs::path&, const fs::path& save, std::unique_ptr<ChildProcess>&, SqliteOptions&) {
         Sql(save, "PRAGMA journal_mode=DELETE;"
                   "CREATE TABLE reshaped(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL, owner TEXT NOT NULL);"
                   "INSERT INTO reshaped SELECT key, value, 'x' FROM prefs; DROP TABLE prefs;"
                   "ALTER TABLE reshaped RENAME TO prefs; VACUUM;");
     },
     false, ""},
};

class UnwritableSave : public ::testing::TestWithParam<UnwritableCase> {};

// The run goes on with what was saved, says once why nothing more will be kept, and the
// file is left exactly as it was; a table of another shape is moved aside whole instead.
TEST_P(UnwritableSave, IsFoundAtOpenAndLeftAsItWas) {
    const UnwritableCase& c = GetParam();
    TempDir root;
    const fs::path dir = root / "data";
    fs::create_directory(dir);
    const fs::path save = dir / "save.db";
    WriteSave(save);
    SqliteOptions options;
    options.path = save;
    std::unique_ptr<ChildProcess> holder;
    c.prepare(dir, save, holder, options);
    fs::permissions(root.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const std::string before = ReadFile(save);
    const auto stamp = fs::last_write_time(save);

    const Outcome outcome = OpenTheGamesWay(options, c.unprivileged);
    holder.reset();
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_TRUE(outcome.writesWork) << "the run's writes must still read back";
    if (std::string(c.reason).empty()) {
        EXPECT_TRUE(outcome.movedAside);
        EXPECT_TRUE(outcome.persistent);
        EXPECT_EQ(outcome.coins, "") << "a fresh store";
        fs::path moved;
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            const bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
            if (name.starts_with("save.db.corrupt-") && !companion) moved = entry.path();
        }
        ASSERT_FALSE(moved.empty());
        EXPECT_TRUE(ReadFile(moved) == before) << "the moved file must be the original byte for byte";
        return;
    }
    EXPECT_FALSE(outcome.persistent);
    EXPECT_FALSE(outcome.movedAside);
    EXPECT_EQ(outcome.coins, SavedCoins) << "the run plays on what was saved";
    EXPECT_NE(outcome.notKept.find(save.string()), std::string::npos) << outcome.notKept;
    EXPECT_NE(outcome.notKept.find(c.reason), std::string::npos) << outcome.notKept;
    EXPECT_TRUE(ReadFile(save) == before) << "the file must be left as it was";
    EXPECT_EQ(fs::last_write_time(save), stamp);
    auto reader = SqlitePreferences::OpenForReading(options);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->GetString(Coins), SavedCoins);
    EXPECT_FALSE(reader->HasKey("after"));
}

INSTANTIATE_TEST_SUITE_P(Faults, UnwritableSave, ::testing::ValuesIn(kUnwritable), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

// A write that meets a fault during the run does not wait and does not fail the game:
// the run moves onto a copy of what the file holds, with the whole group that was being
// written, and the file keeps what it had before the group.
TEST(UnwritableSaveDuringTheRun, TheRunMovesOntoACopyWithTheWholeGroup) {
    struct Case {
        const char* name;
        bool lockByAnotherProcess;
        const char* reason;
        bool grouped;
    };
    for (const Case c : {Case{"locked by another process", true, "another program is using it", true},
                         Case{"disk filling up", false, "the disk is full", true},
                         Case{"disk filling up, one write at a time", false, "the disk is full", false}}) {
        TempDir dir;
        const fs::path save = dir / "save.db";
        WriteSave(save);
        SqliteOptions options;
        options.path = save;
        if (!c.lockByAnotherProcess) options.maxPageCount = 60; // room for a few writes, then none
        auto store = SqlitePreferences::TryOpen(options);
        ASSERT_TRUE(store) << c.name;
        store->SetString("before", "kept");
        std::unique_ptr<ChildProcess> holder;
        if (c.lockByAnotherProcess) {
            holder = std::make_unique<ChildProcess>([save](int ready) {
                sqlite3* db = nullptr;
                if (sqlite3_open(save.c_str(), &db) != SQLITE_OK) _exit(2);
                if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) _exit(3);
                ChildProcess::Send(ready, 1);
                for (;;) pause();
            });
            uint32_t mark = 0;
            ASSERT_TRUE(holder->Receive(mark));
        }

        if (c.grouped) store->BeginTransaction();
        store->SetString(Coins, "0");
        int written = 0;
        for (; written < 200 && !store->InMemory(); ++written)
            store->SetString("big" + std::to_string(written), std::string(4000, '1'));
        if (c.grouped) store->CommitTransaction();
        ASSERT_TRUE(store->InMemory()) << c.name;
        EXPECT_EQ(store->FailedWrites(), 1) << c.name << ": reported once";
        EXPECT_NE(store->NotKeptReason().find(c.reason), std::string::npos) << store->NotKeptReason();
        EXPECT_EQ(store->GetString(Coins), "0") << c.name;
        for (int i = 0; i < written; ++i) ASSERT_TRUE(store->HasKey("big" + std::to_string(i))) << c.name << " " << i;
        EXPECT_EQ(store->GetString("before"), "kept");
        store->SetString("later", "1");
        EXPECT_EQ(store->GetString("later"), "1");
        EXPECT_EQ(store->FailedWrites(), 1);

        holder.reset();
        auto reader = SqlitePreferences::OpenForReading(options);
        ASSERT_TRUE(reader) << c.name;
        EXPECT_EQ(reader->GetString("before"), "kept");
        EXPECT_FALSE(reader->HasKey("later"));
        if (c.grouped) {
            EXPECT_EQ(reader->GetString(Coins), SavedCoins) << c.name << ": none of the group may reach the file";
            EXPECT_FALSE(reader->HasKey("big0"));
        } else {
            // Each write before the failing one was kept; the failing one lives in memory only.
            EXPECT_EQ(reader->GetString(Coins), "0");
            ASSERT_GT(written, 1);
            EXPECT_TRUE(reader->HasKey("big0"));
            EXPECT_FALSE(reader->HasKey("big" + std::to_string(written - 1)));
        }
    }
}

} // namespace
