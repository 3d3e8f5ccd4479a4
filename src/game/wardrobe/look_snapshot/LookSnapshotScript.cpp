/*
 * Carries a save request from the SaveLook slot to a PNG and a message. SaveLookFunction shows the
 * waiting message and starts a routine, which calls SaveLookNow one frame later; that builds the
 * draw list, hands it to the picture writer and reports the result. m_saving spans only the wait
 * between request and save. Both outcomes are logged even when there is no toast.
 */
#include "game/wardrobe/look_snapshot/LookSnapshotScript.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/wardrobe/look_snapshot/LookPicture.h"
#include "game/wardrobe/look_snapshot/LookSnapshotSlots.h"
#include "game/wardrobe/look_snapshot/LookToastScript.h"

#include <cstdio>

namespace game::look_snapshot {

// Zero padding keeps names in time order: hour 9 is written 09 and sorts before 10, while a bare 9
// would sort after it.
std::string LookSnapshotScript::PictureBaseName(const engine::DateTime& local) {
    char text[64];
    std::snprintf(text, sizeof text, "Runway Duel %04d-%02d-%02d %02d.%02d.%02d", local.Year(), local.Month(),
                  local.Day(), local.Hour(), local.Minute(), local.Second());
    return text;
}

std::string LookSnapshotScript::SavedMessage(const std::string& path) {
    return "Look saved to " + path;
}

std::string LookSnapshotScript::FailedMessage(const std::string& error) {
    return "Your look was not saved: " + error;
}

void LookSnapshotScript::OnEnable() {
    // The connection is kept in m_answer, and OnDisable lets it go, so this script answers the
    // slot only while enabled.
    m_answer = SaveLook.Connect([this] { SaveLookFunction(); });
}

void LookSnapshotScript::OnDisable() {
    m_answer = {};
    // A routine stops with its node; the next request starts afresh.
    m_saving = false;
}

void LookSnapshotScript::SaveLookFunction() {
    if (m_saving) return;
    m_saving = true;
    // Shown without a fade, because a card still near alpha 0 would be hardly visible while the
    // save holds the next frame.
    if (Toast) Toast->Show(SavingMessage, false, false);
    StartRoutine("SaveNextFrame", SaveNextFrame());
}

engine::Routine LookSnapshotScript::SaveNextFrame() {
    co_await engine::NextFrame{};
    // Cleared before the save, so every way out of SaveLookNow, failure included, leaves the
    // script ready for another request.
    m_saving = false;
    SaveLookNow();
}

engine::PictureSaveResult LookSnapshotScript::SaveLookNow() {
    engine::Engine& engine = GetEngine();
    engine::PictureSaveResult result;
    const engine::Camera* camera = engine::Camera::Main(engine);
    // A missing stage, character or main camera becomes an ordinary failed result, so it takes the
    // same log and toast path as a writer's error.
    if (!Stage || !Character || !camera) {
        result.error = "there is no stage to draw";
    } else {
        const engine::DrawList list = BuildLookPicture(*camera, *Stage, *Character, StandPosition);
        result = engine.Pictures().SavePng(list, PictureWidth, PictureHeight,
                                           PictureBaseName(engine.Clock().Now()));
    }
    if (result.ok) {
        engine.GetLog().Info("Look saved to " + result.path);
        if (Toast) Toast->Show(SavedMessage(result.path), false);
    } else {
        engine.GetLog().Error("Look not saved: " + result.error);
        if (Toast) Toast->Show(FailedMessage(result.error), true);
    }
    return result;
}

LookSnapshotScript* BuildLookSnapshot(engine::Node& root, engine::Node* stage, engine::Node* character,
                                      engine::Vec3 standPosition) {
    // The fields are filled after the component is added; OnEnable reads none of them, and they
    // are first needed when a request comes.
    auto* script = root.CreateChild("LookSnapshot")->AddComponent<LookSnapshotScript>();
    script->Stage = stage;
    script->Character = character;
    script->StandPosition = standPosition;
    script->Toast = BuildLookToast(root);
    return script;
}

} // namespace game::look_snapshot
