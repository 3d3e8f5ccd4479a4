#include "app/lib/tour/TourCommands.h"

#include "app/lib/ScenarioRunner.h"
#include "app/lib/TapReach.h"
#include "engine/prefs/SqlitePreferences.h"
#include "game/persistence/StaticVariableScript.h"

#include <memory>
#include <sstream>

namespace runway {

// Half the length of a swipe, in layout units: well inside the 1080-wide strips.
constexpr float SwipeHalfWidth = 400;

void AddTourCommands(ScenarioRunner& runner, const std::filesystem::path& saveFile) {
    runner.AddCommand("set-mode", 1, [](const std::vector<std::string>& a) -> std::string {
        double mode = 0;
        if (std::string why = ScenarioRunner::NumberArg(a[0], 0, 3, "mode", mode, true); !why.empty()) return why;
        game::StaticVariableScript::CurrentMode = int(mode);
        return "";
    });
    // A player's swipe through the middle of a full-width strip, right to left: the
    // game's own drag command, placed from the node's centre whatever the screen's height.
    runner.AddCommand("drag-across", 1, [&runner](const std::vector<std::string>& a) -> std::string {
        engine::Node* node = runner.Session().Find(a[0]);
        if (!node || !node->ActiveInHierarchy()) return "no active node '" + a[0] + "' to swipe across";
        const engine::Vec2 at = tap_reach::CentreOf(*node);
        std::ostringstream line;
        line << "drag " << at.x + SwipeHalfWidth << ' ' << at.y << ' ' << at.x - SwipeHalfWidth << ' ' << at.y
             << " 0.5\n";
        std::istringstream script(line.str());
        const ScenarioRunner::Result result = runner.Run(script, "drag-across");
        return result.ok ? "" : result.message;
    });
    // Another program with the save open for writing: a second connection holding a group
    // of writes open until the tour ends, so the game's next write meets the lock.
    auto holder = std::make_shared<std::unique_ptr<engine::IPreferences>>();
    runner.AddCommand("hold-save-lock", 0, [holder, saveFile](const std::vector<std::string>&) -> std::string {
        if (saveFile.empty()) return "this run keeps no save file to lock";
        if (*holder) return "the save is already held";
        engine::SqliteOptions options;
        options.path = saveFile;
        engine::SqlitePreferences::Opened opened = engine::SqlitePreferences::OpenOrRecover(options);
        if (!opened.persistent || !opened.movedAsideTo.empty())
            return "cannot open " + saveFile.string() + " a second time";
        opened.store->BeginTransaction();
        if (!opened.store->NotKeptReason().empty()) return "cannot take the lock of " + saveFile.string();
        *holder = std::move(opened.store);
        return "";
    });
}

} // namespace runway
