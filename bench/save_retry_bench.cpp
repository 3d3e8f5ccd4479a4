// What the save store's return to its file costs at a safe point (a scene load, a
// pause), on a save of 400 keys after another program held its lock:
//   still_locked   the try while the lock is still held: the file is judged and refused
//   written_back   the try once the lock is gone: judged, opened, 20 changed keys written
//                  back in one transaction (only the try is timed)
// The files go to $RUNWAY_BENCH_DIR, else the system's temporary folder.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/SqlitePreferences.h"

namespace fs = std::filesystem;

namespace {

constexpr int KeyCount = 400;
constexpr int ChangedWhileLocked = 20;

void RemoveSave(const fs::path& path);

fs::path BenchFile(const char* name) {
    const char* dir = std::getenv("RUNWAY_BENCH_DIR");
    const fs::path base = dir && *dir ? fs::path(dir) : fs::temp_directory_path();
    const fs::path path = base / ("runway-retry-" + std::to_string(getpid()) + "-" + name + ".db");
    RemoveSave(path);
    return path;
}

std::unique_ptr<engine::SqlitePreferences> OpenSave(const fs::path& path) {
    engine::SqliteOptions options;
    options.path = path;
    auto store = engine::SqlitePreferences::TryOpen(options);
    if (store && store->Keys().empty())
        for (int i = 0; i < KeyCount; ++i)
            store->SetString("CategoryItemUnlockSaveString0" + std::to_string(i), std::string(32, '1'));
    return store;
}

// Another program's write lock on the save.
struct Holder {
    sqlite3* db = nullptr;
    explicit Holder(const fs::path& path) {
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    ~Holder() {
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

void RemoveSave(const fs::path& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path.string() + suffix);
}

void DriveIntoMemory(engine::SqlitePreferences& store, const fs::path& path) {
    Holder holder(path);
    for (int i = 0; i < ChangedWhileLocked; ++i) store.SetString("Changed" + std::to_string(i), "1");
}

void BM_StillLocked(benchmark::State& state) {
    const fs::path path = BenchFile("locked");
    auto store = OpenSave(path);
    Holder holder(path);
    store->SetString("Changed", "1");
    for (auto _ : state) {
        store->Checkpoint();
        if (!store->InMemory()) state.SkipWithError("the store went back to a locked file");
    }
    store.reset();
    RemoveSave(path);
}

void BM_WrittenBack(benchmark::State& state) {
    const fs::path path = BenchFile("back");
    auto store = OpenSave(path);
    for (auto _ : state) {
        state.PauseTiming();
        DriveIntoMemory(*store, path);
        state.ResumeTiming();
        store->Checkpoint();
        if (store->InMemory()) state.SkipWithError("the store did not go back to its file");
    }
    store.reset();
    RemoveSave(path);
}

} // namespace

BENCHMARK(BM_StillLocked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WrittenBack)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
