#pragma once
#include "engine/core/Component.h"
#include "engine/services/DateTime.h"

#include <optional>
#include <string>

namespace game {

// The day clock: when it wakes (each load of its scene) it compares today's date on the
// device clock with the date of the last reset and, on a later date, starts the daily
// features afresh: the tasks' counters and done flags, the spin wheel's advertisement
// count and the vote screen. Both saved values live directly in the preferences store.
//
// A clock moved back to an earlier date resets nothing and keeps the stored time, so the
// next reset comes once the date passes the stored one. A time-zone change moves both
// dates into the new zone: the stored value is an instant.
class ServerTimeFetcher : public engine::Component {
public:
    // The local time last captured (the wake, or the last reset).
    static inline engine::DateTime ServerDataSave;
    static inline engine::ResetHook ServerDataSaveReset{[] { ServerDataSave = {}; },
                                                        [] { return ServerDataSave.ticks == 0; }};
    static inline std::string ServerTimeSaveString = "ServerTimeSave";
    static constexpr const char* FirstTimeDefaultTimeSaveKey = "FirstTimeDefaultTimeSace";

    // Makes sure the first-run time is stored, then captures now.
    void ServerTime();
    // The stored time of the last reset; none when the stored text is missing or is not a
    // date-time (altered outside the game).
    std::optional<engine::DateTime> GetOldSaveTime();
    // True when the date of ServerDataSave is later than the date of `datatime`. Logs both.
    bool CompareTime(const engine::DateTime& datatime);
    // Captures `newtime` and stores it as the time of the last reset.
    void SaveTimerData(const engine::DateTime& newtime);

protected:
    void Awake() override;

private:
    // "MM/dd/yyyy HH:mm:ss", the device's general date-and-time format.
    static std::string GeneralFormat(const engine::DateTime& time);
};

} // namespace game
