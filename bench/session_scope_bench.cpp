// What the session's ownership of the process-wide state costs: resetting every
// registered static, and a whole session opened and closed (the catalogue is read again
// each time, since it carries state of the run), beside a session that loads the menu.
#include "app/lib/GameSession.h"
#include "engine/core/ProcessState.h"
#include "game/wardrobe/Catalogue.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ResetEveryRegisteredStatic(benchmark::State& state) {
    size_t entries = 0;
    engine::ProcessState::ForEach([&](const engine::ProcessStatic&) { ++entries; });
    for (auto _ : state)
        engine::ProcessState::ResetAll();
    state.counters["statics"] = double(entries);
}
BENCHMARK(BM_ResetEveryRegisteredStatic);

void BM_SessionOpenAndClose(benchmark::State& state) {
    for (auto _ : state) {
        runway::GameSession session;
        benchmark::DoNotOptimize(&session);
    }
}
BENCHMARK(BM_SessionOpenAndClose)->Unit(benchmark::kMillisecond);

void BM_SessionWithItsCatalogueRead(benchmark::State& state) {
    for (auto _ : state) {
        runway::GameSession session;
        benchmark::DoNotOptimize(game::Catalogue::Instance().Ok());
    }
}
BENCHMARK(BM_SessionWithItsCatalogueRead)->Unit(benchmark::kMillisecond);

void BM_SessionThatLoadsTheMainMenu(benchmark::State& state) {
    for (auto _ : state) {
        runway::GameSession session;
        session.Load("MainMenu");
        session.Step(1);
    }
}
BENCHMARK(BM_SessionThatLoadsTheMainMenu)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
