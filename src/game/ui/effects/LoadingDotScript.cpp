/*
 * Cycles a label's dots with a routine that restarts from the bare word on enable and stops on
 * disable; LoadingString and count advance together.
 */
#include "game/ui/effects/LoadingDotScript.h"

namespace game {

namespace {
constexpr const char* DotRoutine = "LoadingDot";
} // namespace

void LoadingDotScript::OnEnable() {
    LoadingString = LoadingWord;
    if (LoadingText) LoadingText->text = LoadingWord;
    count = 0;
    StartRoutine(DotRoutine, LoadingDot());
}

void LoadingDotScript::OnDisable() {
    StopRoutine(DotRoutine);
}

engine::Routine LoadingDotScript::LoadingDot() {
    while (true) {
        LoadingString += ".";
        ++count;
        // The fourth step takes count to 4, past MaxDots, so the bare word gets a full step too.
        if (count > MaxDots) {
            LoadingString = LoadingWord;
            count = 0;
        }
        if (LoadingText) LoadingText->text = LoadingString;
        co_await engine::Wait{StepTime};
    }
}

} // namespace game
