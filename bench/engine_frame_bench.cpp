// One engine frame with 10 000 nodes, 2 000 running tweens and 2 000 waiting routines;
// then the teardown paths at growing sizes (each should grow linearly: twice the size,
// about twice the time) and a scene switch:
//   unloading a scene whose every node runs a routine (10 000, 20 000 nodes)
//   destroying every child of one parent in one frame (16 000, 64 000)
//   killing tweens one target at a time (8 000, 16 000)
//   releasing a signal's connections (40 000, 80 000)
// and the game's headless start: a session made and its first scene's first frame run.
#include <benchmark/benchmark.h>

#include "app/lib/GameSession.h"
#include "engine/core/Signal.h"
#include "game/scenes/SceneNames.h"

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

// A scene of `nodes` nodes under 100 groups, each node with a waiting routine.
void RegisterWaiters(engine::Engine& engine, int nodes) {
    engine.Scenes().Register("Waiters", [nodes](engine::Scene& s, engine::Engine&) {
        for (int g = 0; g < 100; ++g) {
            engine::Node* group = s.Root().CreateChild("Group" + std::to_string(g));
            for (int i = 0; i < nodes / 100; ++i) group->CreateChild("N" + std::to_string(i))->AddComponent<Waiter>();
        }
    });
    engine.Scenes().Register("Empty", [](engine::Scene&, engine::Engine&) {});
}

void BM_UnloadScene(benchmark::State& state) {
    engine::Engine engine;
    RegisterWaiters(engine, int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        engine.Scenes().LoadScene("Waiters");
        engine.Tick(0);
        engine.Tick(1 / 60.f); // every routine started
        engine.Scenes().LoadScene("Empty");
        state.ResumeTiming();
        engine.Tick(1 / 60.f);
    }
    state.counters["nodes"] = double(state.range(0));
}
BENCHMARK(BM_UnloadScene)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_DestroyChildrenOfOneParent(benchmark::State& state) {
    engine::Engine engine;
    engine.Scenes().Register("Flat", [](engine::Scene&, engine::Engine&) {});
    engine.Scenes().LoadScene("Flat");
    engine.Tick(0);
    for (auto _ : state) {
        state.PauseTiming();
        engine::Node* parent = engine.Scenes().ActiveScene()->Root().CreateChild("Parent");
        std::vector<engine::Node*> children;
        for (int i = 0; i < state.range(0); ++i) children.push_back(parent->CreateChild("C"));
        state.ResumeTiming();
        for (engine::Node* c : children) c->Destroy();
        engine.Tick(1 / 60.f);
        state.PauseTiming();
        parent->Destroy();
        engine.Tick(1 / 60.f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DestroyChildrenOfOneParent)->Arg(16000)->Arg(64000)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_KillTweensByTarget(benchmark::State& state) {
    engine::Engine engine;
    engine.Scenes().Register("Flat", [](engine::Scene&, engine::Engine&) {});
    engine.Scenes().LoadScene("Flat");
    engine.Tick(0);
    engine::Node* parent = engine.Scenes().ActiveScene()->Root().CreateChild("Parent");
    std::vector<engine::Node*> targets;
    for (int i = 0; i < state.range(0); ++i) targets.push_back(parent->CreateChild("T"));
    for (auto _ : state) {
        state.PauseTiming();
        engine.Tick(1 / 60.f); // frees the slots the last round killed
        for (engine::Node* t : targets) engine.Tweens().LocalMove(*t, {100, 0, 0}, 2.0f);
        state.ResumeTiming();
        for (engine::Node* t : targets) engine.Tweens().Kill(*t);
    }
}
BENCHMARK(BM_KillTweensByTarget)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond);

void BM_ReleaseSignalConnections(benchmark::State& state) {
    engine::Signal<void()> signal;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<engine::Connection> connections;
        for (int i = 0; i < state.range(0); ++i) connections.push_back(signal.Connect([] {}));
        state.ResumeTiming();
        for (auto& c : connections) c.Release();
    }
}
BENCHMARK(BM_ReleaseSignalConnections)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);

// A headless scene switch: the 10 000-node scene unloaded and an empty one loaded, and back.
void BM_SceneSwitch(benchmark::State& state) {
    engine::Engine engine;
    RegisterWaiters(engine, 10000);
    engine.Scenes().LoadScene("Waiters");
    engine.Tick(0);
    for (auto _ : state) {
        engine.Scenes().LoadScene("Empty");
        engine.Tick(1 / 60.f);
        engine.Scenes().LoadScene("Waiters");
        engine.Tick(1 / 60.f);
    }
}
BENCHMARK(BM_SceneSwitch)->Unit(benchmark::kMillisecond);

void BM_HeadlessStart(benchmark::State& state) {
    for (auto _ : state) {
        runway::SessionOptions options;
        options.ads.enabled = false;
        runway::GameSession session(options);
        session.Load(game::scene_names::Splash);
        session.Step(1);
        benchmark::DoNotOptimize(session.Engine().LiveComponentCount());
    }
}
BENCHMARK(BM_HeadlessStart)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
