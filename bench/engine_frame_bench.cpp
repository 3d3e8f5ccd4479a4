// One engine frame with 10 000 nodes, 2 000 running tweens and 2 000 waiting routines.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"

namespace {

struct Waiter : engine::Component {
    engine::Routine Forever() {
        for (;;) co_await engine::Wait{1000.0f};
    }
protected:
    void Start() override { StartRoutine("wait", Forever()); }
};

struct Spinner : engine::Component {
    float angle = 0;
protected:
    void Update() override { angle += 1; }
};

void BM_EngineFrame(benchmark::State& state) {
    engine::Engine engine;
    engine.Scenes().Register("Bench", [](engine::Scene& s, engine::Engine&) {
        // 100 groups of 100 nodes; every fifth node waits in a routine, every node updates.
        for (int g = 0; g < 100; ++g) {
            engine::Node* group = s.Root().CreateChild("Group" + std::to_string(g));
            for (int i = 0; i < 99; ++i) {
                engine::Node* n = group->CreateChild("N" + std::to_string(i));
                n->AddComponent<Spinner>();
                if ((g * 100 + i) % 5 == 0) n->AddComponent<Waiter>();
            }
        }
    });
    engine.Scenes().LoadScene("Bench");
    engine.Tick(0);
    engine.Tick(1 / 60.f);
    int tweens = 0;
    for (auto& group : engine.Scenes().ActiveScene()->Root().Children())
        for (auto& n : group->Children())
            if (tweens < 2000 && ++tweens)
                engine.Tweens().LocalMove(*n, {100, 50, 0}, 2.0f).SetLoops(-1, engine::LoopType::Yoyo);
    engine.Tick(1 / 60.f);
    for (auto _ : state) engine.Tick(1 / 60.f);
    state.counters["routines"] = double(engine.Routines().Count());
    state.counters["tweens"] = double(engine.Tweens().ActiveCount());
    state.counters["components"] = double(engine.LiveComponentCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
