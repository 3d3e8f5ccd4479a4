/*
 * Runs the daily reset by comparing two calendar dates. On waking, the current time is captured in
 * the static ServerDataSave, the stored serial is decoded, and only a later current date lets the
 * resets run. The capture comes first because the comparison reads ServerDataSave, not the clock.
 * A reset ends by storing the present time, so another wake on that date changes nothing.
 */
#include "game/features/day_clock/ServerTimeFetcher.h"

#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"
#include "game/features/spin_wheel/SpinWheelWatchAdScript.h"
#include "game/features/tasks/TaskManagerScript.h"
#include "game/features/vote/VotePopup.h"
#include "game/persistence/SaveEncoding.h"
#include "game/persistence/SaveTransaction.h"

#include <charconv>
#include <cstdio>

namespace game {

void ServerTimeFetcher::Awake() {
    ServerTime();
    const std::optional<engine::DateTime> old = GetOldSaveTime();
    if (!old) {
        // A stored time the game cannot read: start over as on a first run (nothing is
        // reset, today becomes the day of the last reset).
        GetEngine().GetLog().Error("Day clock: \"" + ServerTimeSaveString +
                                   "\" is not a date-time; today is taken as the last reset");
        SaveTimerData(GetEngine().Clock().Now());
        return;
    }
    if (!CompareTime(*old)) return;
    // The resets and the new time reach the save together or not at all.
    SaveTransaction transaction;
    TaskManagerScript::ResetCompleteData();
    SpinWheelWatchAdScript::ResetWatchAdValue();
    VotePopup::DataReset();
    SaveTimerData(GetEngine().Clock().Now());
}

void ServerTimeFetcher::ServerTime() {
    engine::IPreferences& prefs = GetEngine().Preferences();
    // The flag is flushed ahead of the time. If the game ends between the two writes, the next
    // wake finds no readable time and Awake stores one.
    if (prefs.GetInt(FirstTimeDefaultTimeSaveKey, 0) != 1) {
        prefs.SetInt(FirstTimeDefaultTimeSaveKey, 1);
        prefs.Flush();
        SaveTimerData(GetEngine().Clock().Now());
    }
    ServerDataSave = GetEngine().Clock().Now();
}

std::optional<engine::DateTime> ServerTimeFetcher::GetOldSaveTime() {
    const std::string text = GetEngine().Preferences().GetString(ServerTimeSaveString);
    int64_t serial = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, serial);
    // The whole text must be one number: "123x" stops at the x, so ptr differs from end and the
    // value is refused, as is a number too large for 64 bits.
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return SaveEncoding::FromSerial(serial, GetEngine().Clock());
}

bool ServerTimeFetcher::CompareTime(const engine::DateTime& datatime) {
    engine::Log& log = GetEngine().GetLog();
    log.Info("Current Time >>>>  " + GeneralFormat(ServerDataSave));
    log.Info("Old Time >>>>  " + GeneralFormat(datatime));
    // Date() drops the time of day: 23:59 followed by 00:01 is a new day after two minutes.
    return ServerDataSave.Date().ticks > datatime.Date().ticks;
}

void ServerTimeFetcher::SaveTimerData(const engine::DateTime& newtime) {
    ServerDataSave = newtime;
    engine::IPreferences& prefs = GetEngine().Preferences();
    prefs.SetString(ServerTimeSaveString, std::to_string(SaveEncoding::ToSerial(newtime, GetEngine().Clock())));
    prefs.Flush();
}

std::string ServerTimeFetcher::GeneralFormat(const engine::DateTime& time) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", time.Month(), time.Day(), time.Year(),
                  time.Hour(), time.Minute(), time.Second());
    return buffer;
}

} // namespace game
