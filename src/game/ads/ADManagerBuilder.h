#pragma once
#include <string>

#include "game/ads/AdSettings.h"
#include "services/ads/LocalAdSettings.h"

namespace engine {
class Engine;
class Node;
} // namespace engine

namespace game {

class ADManager;

// How this run serves advertisements. Process-wide: the session sets it before the first
// scene is built (from --ads) and the splash scene reads it.
struct AdRunSettings {
    services::ads::LocalAdSettings network; // network.enabled false: no ad manager at all
    std::string assetsDir;                  // where data/ads.json is read from
    static AdRunSettings& Current();
};

// Builds the "ADManager" node under `parent`: the local ad network, the manager, the seven
// format components and the full-screen cool-down, wired together, with the unit settings.
ADManager* BuildADManager(engine::Node& parent, const services::ads::LocalAdSettings& network,
                          const AdSettings& settings, bool keepLogOn);
// The run's ad manager per AdRunSettings::Current() (settings read from data/ads.json; a
// fault there is logged and the defaults are used). Null when ads are off for the run;
// the running manager when there is one already.
ADManager* BuildRunADManager(engine::Node& parent, engine::Engine& engine, bool keepLogOn);

} // namespace game
