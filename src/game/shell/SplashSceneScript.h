#pragma once
#include "engine/core/Component.h"
#include "engine/core/ProcessState.h"
#include "engine/ui/Image.h"

#include <string>

namespace game {

// The splash scene's loader: on its first frame it silences the debug log for the run,
// waits 3 s and then loads SceneName behind the progress bar.
class SplashSceneScript : public engine::Component {
public:
    // Set by the app for a verbose run: the splash then leaves the debug log on.
    static inline bool KeepLogOn = false;
    static inline engine::ResetHook KeepLogOnReset{[] { KeepLogOn = false; }, [] { return !KeepLogOn; }};

    // The scene loaded after the splash.
    std::string SceneName = "MainMenu";
    // Shows the load progress as its fill (0 to 1).
    engine::Image* progressBar = nullptr;

    // Seconds the splash shows before the load begins.
    static constexpr float SplashWait = 3.f;

    // Starts the load of SceneName again (the wait, then the load with the bar).
    void LoadScene();

protected:
    void Start() override;

private:
    engine::Routine LoadSceneRoutine();
};

} // namespace game
