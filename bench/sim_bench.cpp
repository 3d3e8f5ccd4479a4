// Simulated matches per second of runway-sim on the shipped content, per strategy (the
// goal is at least 100 000). Read the "matches" rate.
#include "app/lib/CommandLine.h"
#include "tools/runway-sim/lib/Simulator.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

void LoadShipped(runway::sim::SimContent& content) {
    const std::string assets = runway::ResolveAssetsDir(runway::RunOptions{});
    if (const auto result = runway::sim::LoadSimContent(assets, content); !result.error.empty()) {
        std::fprintf(stderr, "sim_bench: %s\n", result.error.c_str());
        std::exit(1);
    }
}

void BM_Simulate(benchmark::State& state) {
    runway::sim::SimContent content; // read outside the timed loop
    LoadShipped(content);
    const auto strategy = runway::sim::AllStrategies[size_t(state.range(0))];
    runway::sim::SimOptions options;
    options.players = 100;
    options.maxMatches = 400;
    int64_t matches = 0;
    for (auto _ : state) {
        runway::sim::StrategyStats stats = runway::sim::Simulate(content, strategy, options);
        matches += stats.matches;
        benchmark::DoNotOptimize(stats);
        ++options.seed;
    }
    state.counters["matches"] = benchmark::Counter(double(matches), benchmark::Counter::kIsRate);
    state.SetLabel(runway::sim::StrategyName(strategy));
}
BENCHMARK(BM_Simulate)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
