#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/render/PictureWriter.h"
#include "engine/services/DateTime.h"

#include <string>

namespace game::look_snapshot {

class LookToastScript;

// Answers SaveLook in the gameplay scene: draws the player's character in its current
// look on the stage's backdrop (LookPicture.h), has the engine's picture writer keep it
// as a PNG named after the device's local date and time, and tells the player where it
// went, or why it could not be kept. Each save makes a new file.
class LookSnapshotScript : public engine::Component {
public:
    // --- scene fields ---
    engine::Node* Stage = nullptr;
    engine::Node* Character = nullptr;
    // Where the character stands in the picture (its local position): the dressing place,
    // wherever judging has moved it.
    engine::Vec3 StandPosition{};
    LookToastScript* Toast = nullptr; // may be null: the result is still logged

    // "Runway Duel 2026-12-25 14.03.07": a name that sorts by time and has no character
    // any desktop's file system refuses.
    static std::string PictureBaseName(const engine::DateTime& local);
    // What the toast says.
    static std::string SavedMessage(const std::string& path);
    static std::string FailedMessage(const std::string& error);

    engine::PictureSaveResult SaveLookFunction();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection m_answer;
};

// Builds "LookSnapshot" (the script) and the toast under the scene's root.
LookSnapshotScript* BuildLookSnapshot(engine::Node& root, engine::Node* stage, engine::Node* character,
                                      engine::Vec3 standPosition);

} // namespace game::look_snapshot
