// The store folds its journal into the file only when asked (a pause, a scene load), so no
// write pays for the two fsyncs of a checkpoint, and nothing committed is lost meanwhile.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "TempDir.h"
#include "engine/core/Engine.h"
#include "engine/prefs/SqlitePreferences.h"

namespace fs = std::filesystem;
using engine::SqliteOptions;
using engine::SqlitePreferences;

namespace {

SqliteOptions At(const fs::path& path, int journalPageCap = 8192) {
    SqliteOptions o;
    o.path = path;
    o.journalPageCap = journalPageCap;
    return o;
}

std::string Key(int i) { return "CategoryItemUnlockSaveString" + std::to_string(i); }

// How many of the keys the database file holds by itself, journal left out: a copy of the
// file alone is what a checkpoint has written so far.
int KeysInFileAlone(const fs::path& path, const fs::path& scratch) {
    fs::create_directories(scratch);
    fs::copy_file(path, scratch / "alone.db", fs::copy_options::overwrite_existing);
    fs::remove(scratch / "alone.db-wal");
    fs::remove(scratch / "alone.db-shm");
    auto copy = SqlitePreferences::TryOpen(At(scratch / "alone.db"));
    return copy ? int(copy->Keys().size()) : -1;
}

} // namespace

TEST(SqliteCheckpointTest, WritesOnlyAppendUntilACheckpointFoldsThem) {
    TempDir dir;
    const fs::path path = dir / "save.db";
    auto store = SqlitePreferences::TryOpen(At(path));
    ASSERT_TRUE(store);
    const int before = KeysInFileAlone(path, dir / "a");
    // Far past the 1000 pages at which SQLite would have checkpointed inside a write.
    for (int i = 0; i < 2500; ++i) store->SetString(Key(i), std::string(64, '1'));
    EXPECT_EQ(KeysInFileAlone(path, dir / "b"), before);
    EXPECT_GE(store->JournalPages(), 2500);

    store->BeginTransaction(); // never inside a group: its writes are not committed yet
    store->SetString("InGroup", "1");
    store->Checkpoint();
    EXPECT_EQ(KeysInFileAlone(path, dir / "c"), before);
    store->CommitTransaction();

    store->Checkpoint();
    EXPECT_EQ(store->JournalPages(), 0);
    EXPECT_EQ(KeysInFileAlone(path, dir / "d"), before + 2501);
    // Journal reused from its start: later writes are still read back.
    store->SetString(Key(0), "0");
    EXPECT_EQ(store->GetString(Key(0)), "0");
}

TEST(SqliteCheckpointTest, AJournalAtItsCapIsFoldedByTheWriteThatGetsThere) {
    TempDir dir;
    const fs::path path = dir / "save.db";
    auto store = SqlitePreferences::TryOpen(At(path, 300));
    ASSERT_TRUE(store);
    for (int i = 0; i < 500; ++i) store->SetString(Key(i), "1");
    EXPECT_LT(store->JournalPages(), 300);
    EXPECT_GE(KeysInFileAlone(path, dir / "a"), 290);
}

// A writer that never checkpoints, killed at random moments well past the old automatic
// threshold: every acknowledged write is there afterwards.
TEST(SqliteCheckpointTest, KilledWriterWithALongJournalLosesNothing) {
    TempDir dir;
    const fs::path path = dir / "save.db";
    for (int run = 0; run < 4; ++run) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            auto store = SqlitePreferences::TryOpen(At(path));
            if (!store) _exit(2);
            for (int i = 0;; ++i) {
                store->SetString("r" + std::to_string(run) + "-" + std::to_string(i), std::to_string(i));
                if (i == 700) store->Checkpoint(); // half the journal folded, half not
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);
            }
        }
        close(fds[1]);
        const int target = 1200 + run * 400;
        int last = -1, got = 0;
        while (last < target) {
            ASSERT_EQ(read(fds[0], &got, sizeof got), ssize_t(sizeof got)) << "writer died in run " << run;
            last = got;
        }
        kill(child, SIGKILL);
        while (read(fds[0], &got, sizeof got) == ssize_t(sizeof got)) last = got;
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        auto store = SqlitePreferences::TryOpen(At(path));
        ASSERT_TRUE(store);
        for (int i = 0; i <= last; ++i)
            ASSERT_EQ(store->GetString("r" + std::to_string(run) + "-" + std::to_string(i)), std::to_string(i)) << run;
    }
}

// The engine asks for the checkpoint where no frame waits on it: at pause and at a scene load.
TEST(SqliteCheckpointTest, EngineCheckpointsAtPauseAndSceneLoads) {
    TempDir dir;
    auto store = SqlitePreferences::TryOpen(At(dir / "save.db"));
    ASSERT_TRUE(store);
    engine::EngineServices services;
    services.preferences = store.get();
    engine::Engine engine(services);
    engine.Scenes().Register("Empty", [](engine::Scene&, engine::Engine&) {});

    store->SetString("a", "1");
    engine.Tick(1 / 60.f);
    EXPECT_GT(store->JournalPages(), 0); // a frame alone leaves the journal alone
    engine.ApplicationPause(true);
    EXPECT_EQ(store->JournalPages(), 0);
    engine.ApplicationPause(false);

    store->SetString("b", "1");
    engine.Scenes().LoadScene("Empty");
    engine.Tick(1 / 60.f);
    EXPECT_EQ(store->JournalPages(), 0);
}
