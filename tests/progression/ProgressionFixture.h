#pragma once
// The main menu with its world map on the headless harness, and the helpers the map's
// tests share: markers by level, where a world point shows on screen, raw pointer input.
#include "engine/render/Camera.h"
#include "game/persistence/StaticVariableScript.h"
#include "game/progression/Camera2DController.h"
#include "game/progression/LevelManagerScript.h"
#include "game/progression/LevelMapScript.h"
#include "game/ui/PopupControllerScript.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <string>

namespace progressiontest {

struct ProgressionFixture : ::testing::Test {
    runway::testing::Harness h;

    // Saves `level` as the current level, loads the main menu and runs its first frame.
    void StartMenuAt(int level) {
        game::LevelManagerScript::SetCurrentLevel(level);
        ASSERT_TRUE(h.Load("MainMenu"));
        h.Step(1);
        ASSERT_NE(Manager(), nullptr);
        ASSERT_NE(Camera(), nullptr);
    }

    game::LevelManagerScript* Manager() { return game::LevelManagerScript::Instance; }
    game::Camera2DController* Camera() { return h.Get<game::Camera2DController>("MapCamera"); }
    engine::Vec3 CameraPosition() { return Camera()->Cam->GetNode()->WorldPosition(); }
    int MarkerCount() { return int(Manager()->LevelMap.size()); }
    game::LevelMapScript& Marker(int level) { return *Manager()->LevelMap.at(size_t(level)); }
    // Where the marker of `level` shows on screen now (layout units).
    engine::Vec2 MarkerOnScreen(int level) {
        return Camera()->Cam->WorldToLayout(Marker(level).GetNode()->WorldPosition());
    }

    // The start popup on screen, or null.
    engine::Node* StartPopup() { return h.Find("PopupCanvas/BgPanel/StartPopup"); }
    engine::Node* LevelPopup() { return h.Find("PopupCanvas/BgPanel/LevelPopup"); }
    bool StartPopupOpen() {
        engine::Node* n = StartPopup();
        return n && n->IsAlive() && n->ActiveInHierarchy();
    }

    // Lets the first glide end and the start popup arrive.
    void SettleStart() { h.Advance(1.6); }
    // Closes the level-start popup and lets its background fade out, so the map takes
    // touches again.
    void CloseStartPopup() {
        ASSERT_TRUE(h.DismissLevelStart()) << h.lastError;
        ASSERT_FALSE(StartPopupOpen());
    }

    // Raw pointer: press at `from`, move to `to` in `steps` frames, release there.
    void Touch(engine::Vec2 from, engine::Vec2 to, int steps = 6) { h.session.Drag(from, to, steps); }
    void TapAt(engine::Vec2 at) { Touch(at, at, 1); }
};

} // namespace progressiontest
