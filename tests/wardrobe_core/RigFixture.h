#pragma once
// A scene with the stage and the player's character, on a bare engine with simulated frames.
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "game/persistence/StaticVariableScript.h"
#include "game/wardrobe/rig/CharacterBodyScript.h"
#include "game/wardrobe/rig/CharacterBuilder.h"
#include "game/wardrobe/rig/StageBuilder.h"

#include <functional>
#include <gtest/gtest.h>

namespace rigtest {

struct RigFixture : ::testing::Test {
    // First: the slots the rig answers and the match state end with the test.
    engine::ProcessStateScope processState;
    engine::Engine engine;
    engine::Node* character = nullptr;
    game::CharacterBodyScript* rig = nullptr;

    static constexpr float Frame = 1.0f / 60.0f;

    // Loads a scene of the stage and one character, with `more` adding to it, and runs
    // the frame that loads it and one more (awake, enabled, started).
    void Load(game::CharacterOptions options = {}, std::function<void(engine::Node& root)> more = {}) {
        engine.Scenes().Register("T", [&, options, more](engine::Scene& s, engine::Engine&) {
            game::BuildStage(&s.Root());
            character = game::BuildCharacter(&s.Root(), options);
            if (more) more(s.Root());
        });
        engine.Scenes().LoadScene("T");
        engine.Tick(0);
        engine.Tick(Frame);
        rig = character ? character->GetComponent<game::CharacterBodyScript>() : nullptr;
    }

    void Advance(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += Frame)
            engine.Tick(Frame);
    }

    engine::Node* Find(const std::string& path) const { return character->Find(path); }
};

} // namespace rigtest
