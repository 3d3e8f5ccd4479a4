/*
 * Forwards gameplay events to whichever analytics service is bound, through static functions that
 * need no component at hand. The bound service and the initialized flag are shared by all
 * instances: BindService sets the first and clears the second, and the first Start to run after it
 * initializes the service.
 */
#include "game/shell/analytics/CustomAnaltyics.h"

#include "services/analytics/AnalyticsService.h"

namespace game {

namespace {
// The words carry their own underscores, so ProgressionName adds none around the status.
constexpr const char* StartWord = "_levelStart_";
constexpr const char* CompleteWord = "_LevelComplete_";
constexpr const char* FailWord = "_LevelFailed_";
} // namespace

void CustomAnaltyics::BindService(services::IAnalyticsService* service) {
    s_service = service;
    // Cleared so that the next Start initializes the new service; otherwise events would reach one
    // that was never set up.
    is_Initialize = false;
}

void CustomAnaltyics::Start() {
    // A component in a later scene finds the flag set and leaves the service alone.
    if (is_Initialize || !s_service) return;
    s_service->Initialize();
    is_Initialize = true;
}

std::string CustomAnaltyics::ProgressionName(int env, const char* status, int level,
                                             const std::string& playertype) {
    return "mode_" + std::to_string(env) + status + std::to_string(level) + "_" + playertype;
}

void CustomAnaltyics::GameStartAnaltyics(int env, int level, const std::string& playertype) {
    if (!is_Initialize || !s_service) return;
    s_service->NewProgressionEvent(services::ProgressionStatus::Start, ProgressionName(env, StartWord, level, playertype));
}

void CustomAnaltyics::LevelCompleteAnaltyics(int env, int level, const std::string& playertype) {
    if (!is_Initialize || !s_service) return;
    s_service->NewProgressionEvent(services::ProgressionStatus::Complete,
                                   ProgressionName(env, CompleteWord, level, playertype));
}

void CustomAnaltyics::GameOverAnaltyics(int env, int level, const std::string& playertype) {
    if (!is_Initialize || !s_service) return;
    s_service->NewProgressionEvent(services::ProgressionStatus::Fail, ProgressionName(env, FailWord, level, playertype));
}

void CustomAnaltyics::CustomAnaltyicsFunction(const std::string& message) {
    if (!is_Initialize || !s_service) return;
    s_service->NewDesignEvent(message);
}

void CustomAnaltyics::OtherAnaltyics(const std::string& message) {
    CustomAnaltyicsFunction(message);
}

} // namespace game
