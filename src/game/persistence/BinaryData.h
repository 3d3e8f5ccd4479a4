#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/services/DateTime.h"

namespace engine {
class IPreferences;
class Log;
} // namespace engine

namespace game {

// The save store: turns typed values into the texts of the preferences store and back
// (the texts are described in SaveEncoding.h). It keeps no values of its own; any
// number of instances address the same store.
//
// Reaching the store: components default-construct their own instances (some as static
// fields) and SaveString/GetSaveString are static, so a default-constructed instance
// uses the process-wide binding (BindPreferences), looked up at every call. The game and
// the test harness bind the real store; until then an internal in-memory store stands
// in, so an unbound use works but keeps nothing across runs. An instance constructed
// with an explicit store uses that store only.
//
// Every setter writes and then flushes. Every getter reads the text; when it is empty it
// calls the type's setter with the default (virtually, so a derived store's override is
// used) and reads again; then it decodes. A stored text the store could not have written
// reads as the type's default, is left untouched (so nothing is lost), and is reported
// as an error on the bound log (stderr when none is bound). Bool is the exception: any
// text but "1" simply reads as false.
//
// Main thread only.
class BinaryData {
public:
    BinaryData() = default;
    explicit BinaryData(engine::IPreferences& preferences) : m_preferences(&preferences) {}
    BinaryData(engine::IPreferences& preferences, engine::IClock& clock)
        : m_preferences(&preferences), m_clock(&clock) {}
    virtual ~BinaryData() = default;

    // The world index, an int under "MirelockeSaveString" (GameDataSave uses another key).
    virtual int32_t GetWorldIndex();
    virtual void SetWorldIndex(int32_t index);

    virtual void SetGameDataSaveDateTime(const std::string& savestring, const engine::DateTime& datetimeegervalue);
    virtual void SetGameDataSaveInt(const std::string& savestring, int32_t integervalue);
    virtual void SetGameDataSaveFloat(const std::string& savestring, float floatvalue);
    virtual void SetGameDataSaveString(const std::string& savestring, const std::string& stringvalue);
    virtual void SetGameDataSaveColor(const std::string& savestring, const engine::Color& colorvalue);
    virtual void SetGameDataSaveBool(const std::string& savestring, bool boolvalue);
    virtual void SetGameDataSaveLong(const std::string& savestring, int64_t stringvalue);
    virtual void SetGameDataSaveIntArray(const std::string& savestring, const std::vector<int32_t>& arrayvalue);

    // Defaults written on a read of a missing key: the current local time, 0, 0.0, "0",
    // opaque white, false, 0, and a one-element array holding 0.
    virtual engine::DateTime GetGameDataSaveDateTime(const std::string& savestring);
    virtual int32_t GetGameDataSaveInt(const std::string& savestring);
    virtual float GetGameDataSaveFloat(const std::string& savestring);
    virtual std::string GetGameDataSaveString(const std::string& savestring);
    virtual engine::Color GetGameDataSaveColor(const std::string& savestring);
    virtual bool GetGameDataSaveBool(const std::string& savestring);
    virtual int64_t GetGameDataSaveLong(const std::string& savestring);
    virtual std::vector<int32_t> GetGameDataSaveIntArray(const std::string& savestring);

    // Cuts a text into chunks of `chunkSize` characters, the last padded with "0".
    static std::vector<std::string> SplitBinaryString(const std::string& binaryString, int chunkSize);
    // Writes the text as it is under the key of the bound store, then flushes.
    static void SaveString(const std::string& savestring, const std::string& savevalue);
    // The text under the key of the bound store as it is ("" when missing); writes nothing.
    static std::string GetSaveString(const std::string& savestring);

    // Process-wide bindings; nullptr restores the internal default. The caller keeps
    // ownership and must unbind before the object dies.
    static void BindPreferences(engine::IPreferences* preferences);
    static engine::IPreferences& Preferences();
    // The clock for date-time defaults and local offsets (default: the system clock).
    static void BindClock(engine::IClock* clock);
    static engine::IClock& Clock();
    // Where invalid stored texts are reported (default: stderr).
    static void BindLog(engine::Log* log);

protected:
    // The store and clock this instance uses.
    engine::IPreferences& Store() const;
    const engine::IClock& DeviceClock() const;

private:
    void Write(const std::string& key, const std::string& text);
    // Reads the text; on empty, runs `writeDefault` and reads again.
    template <class WriteDefault>
    std::string ReadOrDefault(const std::string& key, WriteDefault writeDefault);
    static void ReportInvalid(const std::string& key, const char* type, const std::string& text, const char* reading);

    engine::IPreferences* m_preferences = nullptr; // null: the process-wide binding
    engine::IClock* m_clock = nullptr;             // null: the process-wide binding
};

} // namespace game
