/*
 * Exercises the SQLite store on real files: exact round trips, sharing between connections,
 * survival of killed writers, and what happens to a file that cannot be used. Each test works in a
 * temporary folder of its own and usually reopens the path to see what the file really kept. Two
 * ways of opening are compared throughout. `TryOpen` gives a store or an error and leaves a bad
 * file as it is, while `OpenOrRecover` also hands back a working store, after moving damaged
 * content aside or by falling back to memory. The flag `contentFault` tells those two situations
 * apart.
 */
#include "engine/prefs/SqlitePreferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/services/Log.h"

namespace fs = std::filesystem;
using engine::SqliteOptions;
using engine::SqlitePreferences;

namespace {

SqliteOptions At(const fs::path& path, engine::SqliteSync sync = engine::SqliteSync::Normal) {
    SqliteOptions o;
    o.path = path;
    o.synchronous = sync;
    return o;
}

// Reads in binary mode so that the bytes can be compared exactly. A file that cannot be opened
// reads as an empty string.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Returns bare file names, sorted because a directory is listed in no particular order.
std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path().filename());
    std::sort(files.begin(), files.end());
    return files;
}

// Fills a store with enough rows to span many pages and closes it, so that everything is
// in the main file.
void FillAndClose(const fs::path& path, int keys) {
    auto store = SqlitePreferences::TryOpen(At(path));
    // A failure here leaves only this helper, not the test that called it.
    ASSERT_TRUE(store);
    for (int i = 0; i < keys; ++i) store->SetString("CategoryItemUnlockSaveString" + std::to_string(i), std::string(100, '1'));
}

} // namespace

TEST(SqlitePreferencesTest, StoresTextsExactlyAndKeepsThemAcrossReopen) {
    TempDir dir;
    const fs::path path = dir / "save.db";
    // The explicit length of 7 keeps the zero byte, at which a plain C string would end. The last
    // byte, FF, is never valid in UTF-8, so the text must be stored without being checked or
    // converted.
    const std::string awkward = std::string("a\0b\n\xC3\xA9\xFF", 7);
    // 1 << 20 is 1,048,576 characters, far more than one database page holds.
    const std::string big(1 << 20, '1');
    {
        auto store = SqlitePreferences::TryOpen(At(path));
        ASSERT_TRUE(store);
        EXPECT_EQ(store->GetString("missing"), "");
        EXPECT_FALSE(store->HasKey("missing"));
        store->SetString("b", "first");
        store->SetString("b", "second");
        store->SetString("a", awkward);
        store->SetString("c", big);
        store->SetString("empty", "");
        store->SetInt("SpinWheelWatchADCounterSaveString", -3);
        store->SetString("gone", "x");
        store->DeleteKey("gone");
        // Deleting a key that does not exist is no error and must not count as a failed write.
        store->DeleteKey("never-there");
        EXPECT_EQ(store->FailedWrites(), 0);
    }
    auto store = SqlitePreferences::TryOpen(At(path));
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("a"), awkward);
    EXPECT_EQ(store->GetString("b"), "second");
    EXPECT_EQ(store->GetString("c"), big);
    // An empty value and a missing key both read as "", so only `HasKey` can tell them apart.
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty"), "");
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->GetInt("SpinWheelWatchADCounterSaveString"), -3);
    // Integers are kept as decimal text and can be read either way.
    EXPECT_EQ(store->GetString("SpinWheelWatchADCounterSaveString"), "-3");
    // "second" is not a number, so the fallback is returned just as for a missing key.
    EXPECT_EQ(store->GetInt("b", 42), 42);
    EXPECT_EQ(store->GetInt("missing", 7), 7);
    // Keys come back in byte order, which puts the capital S before the small letters.
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"SpinWheelWatchADCounterSaveString", "a", "b", "c", "empty"}));
}

TEST(SqlitePreferencesTest, UsesWalAndSeesOtherConnectionsAtOnce) {
    TempDir dir;
    const fs::path path = dir / "save.db";
    auto game = SqlitePreferences::TryOpen(At(path));
    // The sync level belongs to a connection, not to the file, so two stores with different levels
    // can share one save.
    auto inspector = SqlitePreferences::TryOpen(At(path, engine::SqliteSync::Full));
    ASSERT_TRUE(game && inspector);
    game->SetString("CoinSaveString", "101");
    EXPECT_EQ(inspector->GetString("CoinSaveString"), "101"); // nothing is cached
    inspector->SetString("CoinSaveString", "110");
    EXPECT_EQ(game->GetString("CoinSaveString"), "110");
    // Bytes 18 and 19 of the header are 2 in WAL mode.
    const std::string header = ReadFile(path).substr(0, 20);
    EXPECT_EQ(header[18], 2);
    EXPECT_EQ(header[19], 2);
}

// A writer process acknowledges each committed write through a pipe and is killed at a
// random moment; every acknowledged write must be there, and the store must open
// without recovery. The runs share one file, so each also checks the runs before it.
TEST(SqlitePreferencesTest, KilledWriterLosesNothingItAcknowledged) {
    TempDir dir;
    const fs::path path = dir / "save.db";
    // The fixed seed repeats the same targets on each execution. The exact moment of the kill
    // still varies with scheduling.
    std::mt19937 random(20260314);
    // Grows over all runs and is checked in full after each kill.
    std::vector<std::pair<std::string, std::string>> acknowledged;
    for (int run = 0; run < 40; ++run) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            auto store = SqlitePreferences::TryOpen(At(path));
            if (!store) _exit(2);
            for (uint32_t i = 0;; ++i) {
                // Each round makes two separate commits and is acknowledged only after both. The
                // value is derived from `i`, so the parent can compute it from the number alone: 3
                // gives "23757".
                store->SetString("run" + std::to_string(run) + "-" + std::to_string(i), std::to_string(i * 7919u));
                store->SetString("last", std::to_string(run) + ":" + std::to_string(i));
                // A write that failed must never be acknowledged, so the child stops before
                // reporting it.
                if (store->FailedWrites() != 0) _exit(3);
                if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(4);
            }
        }
        // The parent has to drop its copy of the write end. Otherwise the draining loop below
        // would never see the end of the pipe and would hang.
        close(pipeFds[1]);
        const uint32_t target = std::uniform_int_distribution<uint32_t>(0, 300)(random);
        uint32_t last = 0;
        bool any = false;
        // `any` matters when the target is 0: `last` starts at 0 too, and without the flag the
        // child could be killed before it had written anything.
        while (!any || last < target) {
            // If the child exits by itself, the read returns 0 instead of four bytes and the test
            // stops here.
            const ssize_t n = read(pipeFds[0], &last, sizeof last);
            ASSERT_EQ(n, ssize_t(sizeof last)) << "writer died early in run " << run;
            acknowledged.emplace_back("run" + std::to_string(run) + "-" + std::to_string(last),
                                      std::to_string(last * 7919u));
            any = true;
        }
        // SIGKILL cannot be caught, so the child's store is never closed and its journal is left
        // as it stood.
        kill(child, SIGKILL);
        // Acknowledgements already in the pipe were committed too.
        uint32_t more = 0;
        while (read(pipeFds[0], &more, sizeof more) == ssize_t(sizeof more))
            acknowledged.emplace_back("run" + std::to_string(run) + "-" + std::to_string(more), std::to_string(more * 7919u));
        close(pipeFds[0]);
        int status = 0;
        // Waits until the child is gone before the file is opened again. The status also proves
        // that it died by the signal and not through one of its `_exit` codes.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run;

        SqlitePreferences::OpenError error;
        // `TryOpen` is used on purpose: `OpenOrRecover` could move a damaged file aside and hide
        // the loss behind a fresh store.
        auto store = SqlitePreferences::TryOpen(At(path), &error);
        ASSERT_TRUE(store) << "run " << run << ": " << error.message;
        for (const auto& [key, value] : acknowledged) ASSERT_EQ(store->GetString(key), value) << key;
    }
    for (const fs::path& f : FilesIn(dir.Path())) EXPECT_EQ(f.string().find("corrupt"), std::string::npos) << f;
}

TEST(SqlitePreferencesTest, CorruptFileIsMovedAsideWithItsJournal) {
    TempDir dir;
    const fs::path path = dir / "save.db";
    std::string garbage;
    // 500 times 24 characters makes 12,000 bytes with no database header.
    for (int i = 0; i < 500; ++i) garbage += "this is not a save file ";
    WriteFile(path, garbage);
    // A journal belongs to the database beside it, so it has to leave together with the file and
    // not stay next to the fresh one.
    WriteFile(dir / "save.db-wal", "stale journal");

    engine::Log log;
    engine::CapturingLogSink captured(log);
    SqliteOptions options = At(path);
    options.log = &log;
    auto opened = SqlitePreferences::OpenOrRecover(options);
    ASSERT_TRUE(opened.persistent);
    ASSERT_FALSE(opened.movedAsideTo.empty());
    // Compared inside `EXPECT_TRUE` so that a mismatch does not print both files in full.
    EXPECT_TRUE(ReadFile(opened.movedAsideTo) == garbage); // nothing discarded or changed
    EXPECT_EQ(ReadFile(opened.movedAsideTo.string() + "-wal"), "stale journal");
    EXPECT_NE(opened.message.find(path.string()), std::string::npos);
    EXPECT_NE(opened.message.find(opened.movedAsideTo.string()), std::string::npos);
    EXPECT_TRUE(captured.Contains(opened.movedAsideTo.string()));
    EXPECT_EQ(opened.movedAsideTo.parent_path(), dir.Path());
    // `rfind` with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(opened.movedAsideTo.filename().string().rfind("save.db.corrupt-", 0), 0u);

    // The fresh store works and is a sound file next time.
    EXPECT_TRUE(opened.store->Keys().empty());
    opened.store->SetString("CoinSaveString", "1");
    // Closes the store first, so the second open reads what the file kept.
    opened.store.reset();
    auto again = SqlitePreferences::OpenOrRecover(At(path));
    EXPECT_TRUE(again.movedAsideTo.empty());
    EXPECT_TRUE(again.message.empty());
    EXPECT_EQ(again.store->GetString("CoinSaveString"), "1");
}

TEST(SqlitePreferencesTest, TruncatedOrReshapedFilesAreMovedAside) {
    struct Case {
        const char* name;
        void (*damage)(const fs::path&);
    };
    const Case cases[] = {
        {"cut in half", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
        {"cut inside the header", [](const fs::path& p) { fs::resize_file(p, 50); }},
        {"a page overwritten", [](const fs::path& p) {
             // Opening for both reading and writing keeps the existing content; writing alone
             // would empty the file.
             std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
             // 4096 * 3 + 10 is 12298, so the 2000 bytes replace 12298 to 14297. The 400 values
             // alone take 40,000 bytes, so the damage lies inside the file and its header stays
             // intact.
             f.seekp(4096 * 3 + 10);
             f << std::string(2000, '\x5A');
         }},
        {"a table of another shape", [](const fs::path& p) {
             // The result is a valid database whose `prefs` table has the wrong columns, so only a
             // check of the table's shape can reject it.
             fs::remove(p);
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, other INTEGER)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const fs::path path = dir / "save.db";
        FillAndClose(path, 400);
        c.damage(path);
        // Taken after the damage and before any open. The comparison below therefore covers both
        // the failed `TryOpen` and the recovery.
        const std::string damaged = ReadFile(path);

        SqlitePreferences::OpenError error;
        EXPECT_FALSE(SqlitePreferences::TryOpen(At(path), &error)) << c.name;
        EXPECT_TRUE(error.contentFault) << c.name << ": " << error.message;
        auto opened = SqlitePreferences::OpenOrRecover(At(path));
        EXPECT_TRUE(opened.persistent) << c.name;
        ASSERT_FALSE(opened.movedAsideTo.empty()) << c.name;
        EXPECT_TRUE(ReadFile(opened.movedAsideTo) == damaged) << c.name << ": the file was changed before it was moved";
        EXPECT_TRUE(opened.store->Keys().empty()) << c.name;
    }
}

// A sound file that merely cannot be opened now (another process holds its lock) is never
// moved: the game runs on an in-memory store instead. Read-only files and folders are in
// unwritable_store_test.cpp.
TEST(SqlitePreferencesTest, FileThatCannotBeOpenedIsLeftAlone) {
    TempDir dir;
    const fs::path path = dir / "save.db";
    FillAndClose(path, 10);

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    // In WAL mode BEGIN EXCLUSIVE alone still lets readers in. The exclusive locking mode shuts
    // them out as well.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    SqliteOptions options = At(path);
    // With no waiting time the open fails at once instead of waiting for a lock this test never
    // releases meanwhile.
    options.openBusyTimeoutMs = 0;
    SqlitePreferences::OpenError error;
    EXPECT_FALSE(SqlitePreferences::TryOpen(options, &error));
    // A lock says nothing about the content, and this flag staying false is what keeps a sound
    // save from being moved.
    EXPECT_FALSE(error.contentFault) << error.message;
    auto opened = SqlitePreferences::OpenOrRecover(options);
    EXPECT_FALSE(opened.persistent);
    EXPECT_TRUE(opened.movedAsideTo.empty());
    EXPECT_NE(opened.message.find(path.string()), std::string::npos);
    opened.store->SetString("k", "v"); // the stand-in works
    EXPECT_EQ(opened.store->GetString("k"), "v");
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    // The last connection to close removes the journal files, so the save stands alone and nothing
    // was put aside.
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<fs::path>{"save.db"});
    auto store = SqlitePreferences::TryOpen(At(path));
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Keys().size(), 10u);
}

TEST(SqlitePreferencesTest, PathThatIsAFolderIsNotMoved) {
    TempDir dir;
    fs::create_directory(dir / "save.db");
    // A folder cannot be opened as a database, but it is not a damaged save either, so it stays in
    // place and the store is not persistent.
    auto opened = SqlitePreferences::OpenOrRecover(At(dir / "save.db"));
    EXPECT_FALSE(opened.persistent);
    EXPECT_TRUE(opened.movedAsideTo.empty());
    EXPECT_TRUE(fs::is_directory(dir / "save.db"));
}
