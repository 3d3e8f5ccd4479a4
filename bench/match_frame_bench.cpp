// The busiest logic frame of a match, headless: a versus gameplay scene with every
// category of the look worn, the player's tally running, twenty flying scores in the air
// at once (the whole ring) and the rival's dressed figure on the stage. Each iteration is
// one engine frame (input, routines, tweens, animators, particles; nothing drawn). Reported
// time: the frame's thread CPU time (manual time); counter "worst_us": the worst frame.
// Goal: at most 0.5 ms.
#include "engine/tween/TweenManager.h"
#include "game/match/OtherCharacterRandomClothSelectScript.h"
#include "game/match/ScoreAddControllerScript.h"
#include "game/match/ScoreAddObject.h"
#include "game/persistence/GameDataSave.h"
#include "game/persistence/StaticVariableScript.h"
#include "game/wardrobe/CategoryManagerScript.h"
#include "game/wardrobe/makeup/MakeupManagerScript.h"
#include "game/wardrobe/rig/CharacterBodyScript.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <time.h>

namespace {

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

constexpr const char* TutorialKeys[] = {
    "TutorialStartSaveString",       "CategoryItemScrollSaveString",   "CategoryScrollSaveString",
    "MakeupButtonPressSaveString",   "MakeupItemSelectPressSaveString", "MakeupItemScrollSaveString",
    "MakeupCateogryScrollSaveString", "BackToDressupAreaSaveString",   "PreviewSaveString",
    "ConfirmSaveString",             "LastTutorialSaveString"};

// Every clothing category but the dress (which takes the top and bottom off) and every
// makeup category.
constexpr const char* Look = "wear hair 3\nwear top 3\nwear bottom 3\nwear shoes 3\nwear bag 3\n"
                             "wear jewellery 3\nmakeup lipstick 3\nmakeup eyeshadow 3\nmakeup blush 3\n"
                             "makeup eyeliner 3\nmakeup lashes 3\n";
// A flight lasts 90 frames at 60 fps: relaunch the ring a little before it lands.
constexpr int RelaunchEvery = 80;

void BM_BusiestMatchFrame(benchmark::State& state) {
    runway::testing::Harness h;
    game::GameDataSave save;
    for (const char* key : TutorialKeys)
        save.SetGameDataSaveBool(key, true);
    game::StaticVariableScript::SinglePlayerCheck = false;
    game::StaticVariableScript::PlayDataSet(60, 100, 30);
    if (!h.Load("GamePlay")) {
        state.SkipWithError("no GamePlay scene");
        return;
    }
    h.Advance(1.0);
    // The look's items are locked past the free ones: unlock them for this match.
    for (auto* item : {game::CategoryManagerScript::GetCategoryDataContainerScriptable(),
                       game::MakeupManagerScript::GetMakeupCategory()})
        for (auto& category : item->CategoryData)
            for (auto& entry : category.CategoryItem)
                entry.WatchAdItemUnlock = true;
    if (std::string failure = h.Script(Look); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }

    auto* rival = h.Get<game::OtherCharacterRandomClothSelectScript>("Rival");
    rival->OtherCharacter->SetActive(true);
    rival->BlackBody->SetActive(false);
    rival->OtherCharacterDataSet();
    rival->MainCharacter->SetActive(true);
    rival->ScoreObject->SetActive(true);

    auto* tally = h.Get<game::ScoreAddControllerScript>("ScoreAddController");
    engine::Node* label = game::CharacterBodyScript::GetPlayerScoreObject();
    const auto& clothing = game::CategoryManagerScript::GetStoreCategoryData()->TempCategoryDataStoreList;
    auto launchRing = [&] {
        for (int32_t i = 0; i < tally->TotalSpawn; ++i) {
            game::ScoreAddObject* object = tally->GetScoreAddObjectFunction();
            const auto& entry = clothing[size_t(i) % clothing.size()];
            engine::Node* part = game::CharacterBodyScript::GetCategoryPartTransform(entry.CategoryUseIndex, 1);
            if (!part) part = label;
            object->node().SetWorldPosition(part->WorldPosition());
            object->node().SetActive(true);
            object->SetData(1, label, [tally](int32_t score) { tally->AddScore(score); });
        }
    };
    // The player's own tally runs too, from every worn part.
    game::ScoreAddControllerScript::PlayerScoreAdd(game::CategoryManagerScript::GetStoreCategoryData(),
                                                   game::MakeupManagerScript::GetStoreCategoryData(), {});

    double worst = 0;
    int frame = 0;
    for (auto _ : state) {
        if (frame % RelaunchEvery == 0) {
            state.PauseTiming();
            launchRing();
            state.ResumeTiming();
        }
        const double start = ThreadCpuSeconds();
        h.Step(1);
        const double spent = ThreadCpuSeconds() - start;
        state.SetIterationTime(spent);
        worst = std::max(worst, spent);
        ++frame;
    }
    state.counters["worst_us"] = worst * 1e6;
    state.counters["tweens"] = double(h.Engine().Tweens().ActiveCount());
}

} // namespace

BENCHMARK(BM_BusiestMatchFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

BENCHMARK_MAIN();
