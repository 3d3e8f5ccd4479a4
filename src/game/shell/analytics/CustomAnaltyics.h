#pragma once
#include "engine/core/Component.h"

#include <string>

namespace services {
class IAnalyticsService;
}

namespace game {

// The game's analytics: level starts, completions and failures as progression events
// named "mode_<env><status><level>_<playertype>", and design events. Nothing is sent
// until the component's first frame has initialized the service (events before it are
// dropped), nor without a service bound.
class CustomAnaltyics : public engine::Component {
public:
    static inline bool is_Initialize = false;

    static void GameStartAnaltyics(int env, int level, const std::string& playertype);
    static void LevelCompleteAnaltyics(int env, int level, const std::string& playertype);
    static void GameOverAnaltyics(int env, int level, const std::string& playertype);
    static void CustomAnaltyicsFunction(const std::string& message);
    static void OtherAnaltyics(const std::string& message);

    // "mode_2_levelStart_5_singple_player" and the like; `status` is "_levelStart_",
    // "_LevelComplete_" or "_LevelFailed_".
    static std::string ProgressionName(int env, const char* status, int level, const std::string& playertype);

    // The service the session gives the game (null: none, every call is skipped). Binding
    // another service starts uninitialized again.
    static void BindService(services::IAnalyticsService* service);

protected:
    void Start() override;

private:
    static inline services::IAnalyticsService* s_service = nullptr;
    // Each session binds its own service; none is left bound once it ends.
    static inline engine::ResetHook ServiceReset{[] { BindService(nullptr); },
                                                 [] { return !s_service && !is_Initialize; }};
};

} // namespace game
