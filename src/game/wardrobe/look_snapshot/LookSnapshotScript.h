#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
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
//
// Drawing and encoding a picture this size holds the main thread for most of a second,
// so a request first shows "Saving your look..." and the save runs in the next frame,
// after that frame has been drawn; a request while one is pending is the same request.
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
    static constexpr const char* SavingMessage = "Saving your look...";

    // The slot's answer: the message now, the save in the next frame.
    void SaveLookFunction();
    bool Saving() const { return m_saving; }
    // The save itself, at once.
    engine::PictureSaveResult SaveLookNow();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SaveNextFrame();

    engine::Connection m_answer;
    bool m_saving = false;
};

// Builds "LookSnapshot" (the script) and the toast under the scene's root.
LookSnapshotScript* BuildLookSnapshot(engine::Node& root, engine::Node* stage, engine::Node* character,
                                      engine::Vec3 standPosition);

} // namespace game::look_snapshot
