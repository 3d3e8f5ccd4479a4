// "Save my look": what one tap costs on the main thread, on the real gameplay scene with a
// dressed character. BM_LookPictureList builds the picture's draw list only;
// BM_SaveLook is the whole save (and one frame of the scene): the list, the software
// renderer drawing it at 2160 x 3840 (every piece of art rasterised for that size, as a
// fresh writer does on each save), the PNG encoding and the write, into a temporary
// folder.
#include "engine/render/Camera.h"
#include "game/persistence/StaticVariableScript.h"
#include "game/wardrobe/look_snapshot/LookPicture.h"
#include "game/wardrobe/look_snapshot/LookSnapshotSlots.h"
#include "game/wardrobe/rig/StageBuilder.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

std::unique_ptr<runway::testing::Harness> DressedGamePlay() {
    auto h = std::make_unique<runway::testing::Harness>();
    // The gameplay tutorial's steps done, so its panels stay away.
    for (const char* key : {"TutorialStartSaveString", "CategoryItemScrollSaveString", "CategoryScrollSaveString",
                            "MakeupButtonPressSaveString", "MakeupItemSelectPressSaveString",
                            "MakeupItemScrollSaveString", "MakeupCateogryScrollSaveString",
                            "BackToDressupAreaSaveString", "PreviewSaveString", "ConfirmSaveString",
                            "LastTutorialSaveString"})
        h->prefs().SetString(key, "1");
    h->Load("GamePlay");
    h->Advance(1.0);
    h->Script("wear hair 1\nwear top 1\nwear bottom 1\nwear shoes 1\nwear bag 1\nwear jewellery 1\n");
    h->Advance(1.0);
    return h;
}

void BM_LookPictureList(benchmark::State& state) {
    auto h = DressedGamePlay();
    const engine::Camera* camera = engine::Camera::Main(h->Engine());
    for (auto _ : state) {
        engine::DrawList list = game::look_snapshot::BuildLookPicture(*camera, *h->Find("Stage"), *h->Find("Character"),
                                                                      game::stage::DefaultPosition);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_LookPictureList);

void BM_SaveLook(benchmark::State& state) {
    auto h = DressedGamePlay();
    for (auto _ : state) {
        game::look_snapshot::SaveLook();
        h->Step(1); // the save runs in the frame after the request
        state.PauseTiming();
        for (const auto& entry : fs::directory_iterator(h->PicturesDir())) {
            state.counters["png_bytes"] = double(fs::file_size(entry.path()));
            fs::remove(entry.path());
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveLook)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
