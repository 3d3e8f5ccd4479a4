#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/ui/Text.h"

namespace game {

// Tells the player, once per failure, that progress is not being saved and why: a panel
// over the screen with the reason (it names the save file) and an OK button, plus an
// error line in the log. It asks the bound preferences every frame, so a save that stops
// taking writes mid-run is told as soon as it happens; the game plays on either way.
// Once told, a marker under the persistent root keeps later scenes of the run quiet.
// When the save takes writes again the panel goes, an information line says so, and the
// marker with it, so a later failure is told again.
class SaveWarningScript : public engine::Component {
public:
    static constexpr const char* Title = "Progress not saved";
    static constexpr const char* ToldMarker = "SaveWarningShown";
    static constexpr const char* SavedAgainLine =
        "Progress is saved again: the save file can be written again and what was done meanwhile is kept";
    // The panel's text for a store's NotKeptReason().
    static std::string Body(const std::string& reason);

    // --- scene fields ---
    engine::Node* Panel = nullptr; // hidden until the warning is shown
    engine::Text* BodyText = nullptr;

    // Hides the panel (the OK button).
    void Dismiss();
    // The OK button's listener, released with the script.
    engine::Connection okListener;

protected:
    void Update() override;
};

// Builds "SaveWarningCanvas" under the scene's root: above every popup, under the fade
// and the loading screen; the panel starts hidden.
void BuildSaveWarning(engine::Node& root);

} // namespace game
