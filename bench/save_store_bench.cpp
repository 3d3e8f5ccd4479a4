// One save-store write and one read at 400 keys, side by side:
//   sqlite_normal  the game's store (WAL, synchronous=NORMAL)
//   sqlite_full    the same with synchronous=FULL
//   rewrite        a store that rewrites its whole file with fsync and rename on every
//                  flush (what key-value stores that keep one file per app pay)
// Writes wait on the disk, so every figure is wall-clock time. The files go to
// $RUNWAY_BENCH_DIR, else the system's temporary folder; both must be on a real disk.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/prefs/SqlitePreferences.h"
#include "game/persistence/GameDataSave.h"

namespace fs = std::filesystem;

namespace {

constexpr int KeyCount = 400;

// The baseline: every flush writes all keys to a temporary file, syncs it and renames it
// over the old one.
class RewritePreferences final : public engine::IPreferences {
public:
    explicit RewritePreferences(fs::path path) : m_path(std::move(path)) {}
    std::string GetString(const std::string& key) override {
        auto it = m_values.find(key);
        return it == m_values.end() ? std::string{} : it->second;
    }
    void SetString(const std::string& key, const std::string& value) override { m_values[key] = value; }
    int32_t GetInt(const std::string& key, int32_t fallback) override {
        auto it = m_values.find(key);
        return it == m_values.end() ? fallback : std::atoi(it->second.c_str());
    }
    void SetInt(const std::string& key, int32_t value) override { m_values[key] = std::to_string(value); }
    bool HasKey(const std::string& key) override { return m_values.contains(key); }
    void DeleteKey(const std::string& key) override { m_values.erase(key); }
    std::vector<std::string> Keys() override {
        std::vector<std::string> keys;
        for (auto& [k, v] : m_values) keys.push_back(k);
        return keys;
    }
    void Flush() override {
        std::string text = "<?xml version='1.0' encoding='utf-8'?>\n<map>\n";
        for (auto& [k, v] : m_values) text += "    <string name=\"" + k + "\">" + v + "</string>\n";
        text += "</map>\n";
        const fs::path tmp = m_path.string() + ".tmp";
        const int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || write(fd, text.data(), text.size()) != ssize_t(text.size()) || fsync(fd) != 0) std::abort();
        close(fd);
        if (std::rename(tmp.c_str(), m_path.c_str()) != 0) std::abort();
        m_bytes = text.size();
    }
    size_t Bytes() const { return m_bytes; }

private:
    fs::path m_path;
    std::map<std::string, std::string> m_values;
    size_t m_bytes = 0;
};

enum class Kind { SqliteNormal, SqliteFull, Rewrite };

struct Fixture {
    fs::path dir;
    std::unique_ptr<engine::IPreferences> store;

    explicit Fixture(Kind kind) {
        const char* base = std::getenv("RUNWAY_BENCH_DIR");
        std::string pattern = (fs::path(base ? base : fs::temp_directory_path().c_str()) / "runway-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir = pattern;
        if (kind == Kind::Rewrite) {
            store = std::make_unique<RewritePreferences>(dir / "prefs.xml");
        } else {
            engine::SqliteOptions options;
            options.path = dir / "save.db";
            options.synchronous = kind == Kind::SqliteFull ? engine::SqliteSync::Full : engine::SqliteSync::Normal;
            store = engine::SqlitePreferences::TryOpen(options);
            if (!store) std::abort();
        }
        // A save of realistic shape: unlock flags, tutorial steps, counters, a name.
        game::GameDataSave save(*store);
        for (int i = 0; i < KeyCount - 2; ++i)
            save.SetGameDataSaveBool("CategoryItemUnlockSaveString" + std::to_string(i % 3) + std::to_string(i / 3 % 10) +
                                         std::to_string(i / 30),
                                     i % 3 == 0);
        save.SetGameDataSaveString("PlayerNameSaveString", "PLAYER_4821");
        save.SetGameDataSaveInt("CoinSaveString", 1250);
    }
    ~Fixture() {
        store.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void SetInt(benchmark::State& state, Kind kind) {
    Fixture f(kind);
    game::GameDataSave save(*f.store);
    int32_t coins = 0;
    for (auto _ : state) save.SetGameDataSaveInt("CoinSaveString", ++coins);
    if (kind == Kind::Rewrite) state.counters["file_bytes"] = double(static_cast<RewritePreferences&>(*f.store).Bytes());
    state.counters["keys"] = double(f.store->Keys().size());
}

void GetInt(benchmark::State& state, Kind kind) {
    Fixture f(kind);
    game::GameDataSave save(*f.store);
    for (auto _ : state) benchmark::DoNotOptimize(save.GetGameDataSaveInt("CoinSaveString"));
}

} // namespace

BENCHMARK_CAPTURE(SetInt, sqlite_normal, Kind::SqliteNormal)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SetInt, sqlite_full, Kind::SqliteFull)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SetInt, rewrite, Kind::Rewrite)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GetInt, sqlite_normal, Kind::SqliteNormal)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GetInt, sqlite_full, Kind::SqliteFull)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GetInt, rewrite, Kind::Rewrite)->UseRealTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
