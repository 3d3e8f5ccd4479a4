/*
 * Creates the shell's service nodes under the scene root, and fills the reminder component's list
 * from the content folder.
 */
#include "game/shell/ShellServicesBuilder.h"

#include "engine/core/Node.h"
#include "engine/core/Engine.h"
#include "engine/services/Log.h"
#include "game/shell/analytics/CustomAnaltyics.h"
#include "game/shell/connectivity/CheckInternetConnection.h"
#include "game/shell/notifications/LocalNotificationSystem.h"
#include "game/shell/sound/SoundManagerBuilder.h"
#include "game/wardrobe/Catalogue.h"

namespace game {

void BuildShellServices(engine::Node& root, engine::Engine& engine) {
    BuildSoundManager(root, engine);
    root.CreateChild("Analytics")->AddComponent<CustomAnaltyics>();
    root.CreateChild("InternetConnection")->AddComponent<CheckInternetConnection>();
}

void BuildLocalNotifications(engine::Node& root, engine::Engine& engine) {
    auto* system = root.CreateChild("LocalNotifications")->AddComponent<LocalNotificationSystem>();
    // A failed load is logged and not fatal: the list is then empty, so with a service bound the
    // component still cancels the old schedule and registers nothing in its place.
    std::string error;
    if (!LoadNotifications(Catalogue::AssetsDir(), system->notifications, error)) engine.GetLog().Error(error);
}

} // namespace game
