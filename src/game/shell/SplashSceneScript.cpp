/*
 * Holds the splash for its wait, then loads the next scene asynchronously and copies the
 * operation's progress to the bar every frame until it is done.
 */
#include "game/shell/SplashSceneScript.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace game {

namespace {
// The engine's progress stops at 0.9 until the new scene activates.
constexpr float FullProgress = 0.9f;
} // namespace

void SplashSceneScript::Start() {
    if (!KeepLogOn) GetEngine().GetLog().enabled = false;
    progressBar->fillAmount = 0;
    LoadScene();
}

void SplashSceneScript::LoadScene() {
    StartRoutine("LoadScene", LoadSceneRoutine());
}

engine::Routine SplashSceneScript::LoadSceneRoutine() {
    co_await engine::Wait{SplashWait};
    auto operation = GetEngine().Scenes().LoadSceneAsync(SceneName);
    if (!operation) co_return;
    while (!operation->isDone) {
        // Progress 0.45 fills the bar to 0.45 / 0.9 = 0.5; the clamp keeps a reported 1.0 from
        // giving 1.11.
        progressBar->fillAmount = std::clamp(operation->progress / FullProgress, 0.f, 1.f);
        co_await engine::NextFrame{};
    }
}

} // namespace game
