// The worst frame of a category switch in the dress-up area on a first run: the tap, the
// strip's slide out, the refill of every item button (each asking the save store for its
// unlock record, which on a first run writes the default and, for a free item, the
// unlock) and the slide back, on the game's SQLite store in a temporary folder
// ($RUNWAY_BENCH_DIR, else the system's). The stage and the character are in the scene,
// so each frame builds the draw list the backend would draw; the backend's own drawing
// is not counted. Reported time: the worst frame's CPU time of each switch (manual
// time); counters: the worst of those over the run, CPU and wall. The second argument 0
// puts the in-memory store in place of SQLite, to show the store's share.
// Goal: under 4 ms.
#include "app/lib/GameSession.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/SqlitePreferences.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "game/persistence/StaticVariableScript.h"
#include "game/scenes/SceneFrame.h"
#include "game/ui/Widgets.h"
#include "game/wardrobe/CategoryManagerScript.h"
#include "game/wardrobe/WardrobeAreaBuilder.h"
#include "game/wardrobe/popups/WardrobePopupTemplates.h"
#include "game/wardrobe/rig/CharacterBuilder.h"
#include "game/wardrobe/rig/StageBuilder.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <time.h>

namespace fs = std::filesystem;

namespace {

constexpr int CategoryCount = 12;
constexpr float FrameDt = 1.0f / 60.0f;
// A switch: the tap frame, 0.35 s out, 0.35 s back, and a few frames of rest.
constexpr int FramesPerSwitch = 48;

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// One mode of twelve categories of `items` items each; every other item is free.
game::CategoryDataContainerScriptable MakeMode(int items) {
    game::CategoryDataContainerScriptable mode;
    mode.Name = "Bench";
    for (int c = 0; c < CategoryCount; ++c) {
        game::CategoryDataScriptable category;
        category.Name = "category" + std::to_string(c);
        category.BodyPartIndex = c % 7;
        category.MainIcon = "wardrobe/category_top";
        for (int i = 0; i < items; ++i) {
            game::CategoryItemDataScriptable item;
            item.StartItemCheck = i == 0;
            item.BodySprite = "wardrobe/casual/top/" + std::to_string(i % 8);
            item.SpriteScale = {276, 326, 1};
            item.CategorySprite = "wardrobe/casual/top/" + std::to_string(i % 8) + "_icon";
            item.UnlockedCheck = i % 2 == 0;
            item.Currency = i % 3 == 0 ? game::CurrencyType::Gems : game::CurrencyType::Coin;
            item.BuyPrice = item.UnlockedCheck ? 0 : 50 * i;
            category.CategoryItem.push_back(item);
        }
        mode.CategoryData.push_back(category);
    }
    return mode;
}

struct Store {
    fs::path dir;
    std::unique_ptr<engine::IPreferences> prefs;
    explicit Store(bool sqlite) {
        if (!sqlite) {
            prefs = std::make_unique<engine::MemoryPreferences>();
            return;
        }
        const char* base = std::getenv("RUNWAY_BENCH_DIR");
        std::string pattern =
            (fs::path(base ? base : fs::temp_directory_path().c_str()) / "runway-switch-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir = pattern;
        engine::SqliteOptions options;
        options.path = dir / "save.db";
        prefs = engine::SqlitePreferences::TryOpen(options);
        if (!prefs) std::abort();
    }
    ~Store() {
        prefs.reset();
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
    // Forgets every unlock record, so the next switches are first runs again.
    void ForgetUnlocks() {
        for (const std::string& key : prefs->Keys())
            if (key.rfind("CategoryItemUnlockSaveString", 0) == 0) prefs->DeleteKey(key);
    }
};

void BM_CategorySwitchFirstRun(benchmark::State& state) {
    const int items = int(state.range(0));
    Store store(state.range(1) != 0);
    runway::SessionOptions options;
    options.preferences = store.prefs.get();
    runway::GameSession session(options);
    engine::Engine& engine = session.Engine();
    game::RegisterWardrobePopups(engine);
    game::WardrobeAreaParts parts;
    engine.Scenes().Register("SwitchBench", [&](engine::Scene& scene, engine::Engine&) {
        engine::Node& root = scene.Root();
        game::BuildStage(&root);
        game::CharacterOptions character;
        character.position = game::stage::DefaultPosition;
        character.scale = game::stage::CharacterScale;
        game::BuildCharacter(&root, character);
        engine::Node* canvas = game::widgets::AddCanvas(root, "Canvas", game::scenes::MainCanvasOrder);
        game::WardrobeAreaSettings settings;
        settings.containers = {MakeMode(items)};
        game::BuildWardrobeArea(canvas, settings, &parts);
        game::scenes::BuildOverlayCanvas(root);
        game::scenes::BuildWallet(root);
        game::scenes::BuildPopupFrame(root);
    });
    session.Load("SwitchBench");
    session.Advance(1.0); // the opening slide, and the pool grown to `items`

    engine::SceneRenderer renderer(engine);
    engine::DrawList list;
    auto frame = [&] {
        engine.BeginFrame(FrameDt);
        renderer.Build(list);
        engine.EndFrame();
    };

    store.ForgetUnlocks();
    int next = 0, shownSinceForget = 0;
    double worstWallAll = 0, worstCpuAll = 0;
    for (auto _ : state) {
        // Every category once, then the records are forgotten: each switch is a first run.
        int category = next;
        if (category == parts.manager->CategoryIndexSave) category = (category + 1) % CategoryCount;
        next = (category + 1) % CategoryCount;
        if (shownSinceForget == CategoryCount - 1) {
            store.ForgetUnlocks();
            shownSinceForget = 0;
        }
        ++shownSinceForget;

        double worstCpu = 0, worstWall = 0;
        for (int f = 0; f < FramesPerSwitch; ++f) {
            const double cpu0 = ThreadCpuSeconds();
            const auto wall0 = std::chrono::steady_clock::now();
            if (f == 0) parts.manager->CategorySelectFunction(category); // the tap's handler
            frame();
            const double cpu = ThreadCpuSeconds() - cpu0;
            const double wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
            worstCpu = std::max(worstCpu, cpu);
            worstWall = std::max(worstWall, wall);
        }
        state.SetIterationTime(worstCpu);
        worstCpuAll = std::max(worstCpuAll, worstCpu);
        worstWallAll = std::max(worstWallAll, worstWall);
    }
    state.counters["worst_cpu_ms"] = worstCpuAll * 1e3;
    state.counters["worst_wall_ms"] = worstWallAll * 1e3;
    state.counters["buttons"] = double(items);
}

} // namespace

BENCHMARK(BM_CategorySwitchFirstRun)
    ->ArgNames({"buttons", "sqlite"})
    ->Args({14, 1})
    ->Args({24, 1})
    ->Args({14, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
