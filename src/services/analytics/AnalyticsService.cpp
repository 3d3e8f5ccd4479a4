/*
 * Maps a progression status to the lower-case word stored with recorded events; a value outside
 * the enumerators gives "start".
 */
#include "services/analytics/AnalyticsService.h"

namespace services {

const char* ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "start";
    case ProgressionStatus::Complete:
        return "complete";
    case ProgressionStatus::Fail:
        return "fail";
    }
    return "start";
}

} // namespace services
