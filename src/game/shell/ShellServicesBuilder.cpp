#include "game/shell/ShellServicesBuilder.h"

#include "engine/core/Node.h"
#include "game/shell/analytics/CustomAnaltyics.h"
#include "game/shell/sound/SoundManagerBuilder.h"

namespace game {

void BuildShellServices(engine::Node& root, engine::Engine& engine) {
    BuildSoundManager(root, engine);
    root.CreateChild("Analytics")->AddComponent<CustomAnaltyics>();
}

} // namespace game
