/*
 * Moves typed values between callers and a string preferences store, with SaveEncoding converting
 * both ways. A setter encodes its value and hands the text to Write; a getter fetches text through
 * ReadOrDefault, decodes it and, Bool aside, calls ReportInvalid and returns a default when
 * decoding fails. Store and DeviceClock choose between an instance's own object and the
 * process-wide binding held in the globals below. The static SaveString and GetSaveString bypass
 * both the encoding and an instance's own store.
 */
#include "game/persistence/BinaryData.h"

#include <cstdio>

#include "engine/core/ProcessState.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/services/Log.h"
#include "engine/services/Preferences.h"
#include "game/persistence/SaveEncoding.h"

namespace game {

namespace {

// Borrowed pointers, shared process-wide. Null selects the built-in store or clock, and stderr in
// place of the log.
engine::IPreferences* g_preferences = nullptr;
engine::IClock* g_clock = nullptr;
engine::Log* g_log = nullptr;

// Built on first use, so a static object in another source file can reach it before this file's
// own globals are initialized.
engine::IPreferences& DefaultPreferences() {
    static engine::MemoryPreferences store;
    return store;
}

engine::IClock& DefaultClock() {
    static engine::SystemClock clock;
    return clock;
}

// A session's start and end put the bindings back to the built-in defaults.
const engine::ResetHook bindingReset{[] {
                                         BinaryData::BindPreferences(nullptr);
                                         BinaryData::BindClock(nullptr);
                                         BinaryData::BindLog(nullptr);
                                     },
                                     [] { return !g_preferences && !g_clock && !g_log; }};

} // namespace

void BinaryData::BindPreferences(engine::IPreferences* preferences) { g_preferences = preferences; }
engine::IPreferences& BinaryData::Preferences() { return g_preferences ? *g_preferences : DefaultPreferences(); }
void BinaryData::BindClock(engine::IClock* clock) { g_clock = clock; }
engine::IClock& BinaryData::Clock() { return g_clock ? *g_clock : DefaultClock(); }
void BinaryData::BindLog(engine::Log* log) { g_log = log; }

// No reference is kept between calls, so BindPreferences also redirects default-constructed
// instances that already exist.
engine::IPreferences& BinaryData::Store() const { return m_preferences ? *m_preferences : Preferences(); }
// An instance built with a store but no clock still follows the process-wide clock.
const engine::IClock& BinaryData::DeviceClock() const { return m_clock ? *m_clock : Clock(); }

// The store is looked up once, so the value and its flush go to the same object.
void BinaryData::Write(const std::string& key, const std::string& text) {
    engine::IPreferences& store = Store();
    store.SetString(key, text);
    store.Flush();
}

// The second read returns what the setter really stored, which an override may have changed. Empty
// text counts as missing, so a saved empty string or empty int array, both of which encode to
// empty text, reads back as the default.
template <class WriteDefault>
std::string BinaryData::ReadOrDefault(const std::string& key, WriteDefault writeDefault) {
    std::string text = Store().GetString(key);
    if (text.empty()) {
        writeDefault();
        text = Store().GetString(key);
    }
    return text;
}

// Only reports; the getter supplies the fallback itself. As nothing is rewritten, the same bad
// text is reported again at each read. A text of 80 characters is shown whole, one of 81 as its
// first 80 plus dots.
void BinaryData::ReportInvalid(const std::string& key, const char* type, const std::string& text,
                               const char* reading) {
    // Long texts are cut so one bad value cannot flood the log.
    const std::string shown = text.size() > 80 ? text.substr(0, 80) + "..." : text;
    const std::string line = "Save value \"" + key + "\" is not a valid " + type + " encoding (\"" + shown +
                             "\"); reading it as " + reading + " and leaving it unchanged";
    if (g_log) {
        g_log->Error(line);
    } else {
        std::fprintf(stderr, "[error] %s\n", line.c_str());
    }
}

// Uses the virtual int getter, so a first read also stores 0 under this key.
int32_t BinaryData::GetWorldIndex() { return GetGameDataSaveInt("MirelockeSaveString"); }
void BinaryData::SetWorldIndex(int32_t index) { SetGameDataSaveInt("MirelockeSaveString", index); }

// The clock is needed because local times are stored as UTC instants, using its offset.
void BinaryData::SetGameDataSaveDateTime(const std::string& savestring, const engine::DateTime& datetimeegervalue) {
    Write(savestring, SaveEncoding::EncodeDateTime(datetimeegervalue, DeviceClock()));
}
void BinaryData::SetGameDataSaveInt(const std::string& savestring, int32_t integervalue) {
    Write(savestring, SaveEncoding::EncodeInt(integervalue));
}
void BinaryData::SetGameDataSaveFloat(const std::string& savestring, float floatvalue) {
    Write(savestring, SaveEncoding::EncodeFloat(floatvalue));
}
void BinaryData::SetGameDataSaveString(const std::string& savestring, const std::string& stringvalue) {
    Write(savestring, SaveEncoding::EncodeString(stringvalue));
}
void BinaryData::SetGameDataSaveColor(const std::string& savestring, const engine::Color& colorvalue) {
    Write(savestring, SaveEncoding::EncodeColor(colorvalue));
}
void BinaryData::SetGameDataSaveBool(const std::string& savestring, bool boolvalue) {
    Write(savestring, SaveEncoding::EncodeBool(boolvalue));
}
void BinaryData::SetGameDataSaveLong(const std::string& savestring, int64_t stringvalue) {
    Write(savestring, SaveEncoding::EncodeLong(stringvalue));
}
void BinaryData::SetGameDataSaveIntArray(const std::string& savestring, const std::vector<int32_t>& arrayvalue) {
    Write(savestring, SaveEncoding::EncodeIntArray(arrayvalue));
}

// An invalid stored date reads as the current local time, the same value a first read
// would have stored.
engine::DateTime BinaryData::GetGameDataSaveDateTime(const std::string& savestring) {
    // Even the first read returns the decoded stored text, not the Now given to the setter, so it
    // passes through the same conversion as later reads.
    const std::string text =
        ReadOrDefault(savestring, [&] { SetGameDataSaveDateTime(savestring, DeviceClock().Now()); });
    if (auto v = SaveEncoding::DecodeDateTime(text, DeviceClock())) return *v;
    ReportInvalid(savestring, "date-time", text, "the current local time");
    // Taken afresh at each call, so an invalid date keeps moving with the clock until a valid one
    // is saved.
    return DeviceClock().Now();
}

// A missing key stores "0" and returns 0. A text such as "12" is not base 2, so it is reported and
// also reads as 0.
int32_t BinaryData::GetGameDataSaveInt(const std::string& savestring) {
    const std::string text = ReadOrDefault(savestring, [&] { SetGameDataSaveInt(savestring, 0); });
    if (auto v = SaveEncoding::DecodeInt(text)) return *v;
    ReportInvalid(savestring, "int", text, "0");
    return 0;
}

float BinaryData::GetGameDataSaveFloat(const std::string& savestring) {
    const std::string text = ReadOrDefault(savestring, [&] { SetGameDataSaveFloat(savestring, 0.f); });
    if (auto v = SaveEncoding::DecodeFloat(text)) return *v;
    ReportInvalid(savestring, "float", text, "0");
    return 0.f;
}

// The default "0" is stored as its character code, "00110000", and decodes back to "0".
std::string BinaryData::GetGameDataSaveString(const std::string& savestring) {
    const std::string text = ReadOrDefault(savestring, [&] { SetGameDataSaveString(savestring, "0"); });
    if (auto v = SaveEncoding::DecodeString(text)) return *v;
    ReportInvalid(savestring, "string", text, "\"0\"");
    return "0";
}

// White is stored as 32 ones, 255 in each channel, and 255 / 255 gives back exactly 1.
engine::Color BinaryData::GetGameDataSaveColor(const std::string& savestring) {
    const std::string text =
        ReadOrDefault(savestring, [&] { SetGameDataSaveColor(savestring, engine::Color::White()); });
    if (auto v = SaveEncoding::DecodeColor(text)) return *v;
    ReportInvalid(savestring, "color", text, "white");
    return engine::Color::White();
}

// ReadBool yields a plain bool, so there is no failed decode to report here.
bool BinaryData::GetGameDataSaveBool(const std::string& savestring) {
    const std::string text = ReadOrDefault(savestring, [&] { SetGameDataSaveBool(savestring, false); });
    return SaveEncoding::ReadBool(text);
}

int64_t BinaryData::GetGameDataSaveLong(const std::string& savestring) {
    const std::string text = ReadOrDefault(savestring, [&] { SetGameDataSaveLong(savestring, 0); });
    if (auto v = SaveEncoding::DecodeLong(text)) return *v;
    ReportInvalid(savestring, "long", text, "0");
    return 0;
}

// The default is {0}, stored as 32 zeros, because an empty array would be stored as empty text and
// look missing again.
std::vector<int32_t> BinaryData::GetGameDataSaveIntArray(const std::string& savestring) {
    const std::string text = ReadOrDefault(savestring, [&] { SetGameDataSaveIntArray(savestring, {0}); });
    if (auto v = SaveEncoding::DecodeIntArray(text)) return *v;
    ReportInvalid(savestring, "int array", text, "{0}");
    return {0};
}

std::vector<std::string> BinaryData::SplitBinaryString(const std::string& binaryString, int chunkSize) {
    return SaveEncoding::SplitBinary(binaryString, chunkSize);
}

// The text is stored unencoded. A typed getter on the same key would try to decode it, so keep raw
// and typed keys apart.
void BinaryData::SaveString(const std::string& savestring, const std::string& savevalue) {
    engine::IPreferences& store = Preferences();
    store.SetString(savestring, savevalue);
    store.Flush();
}

std::string BinaryData::GetSaveString(const std::string& savestring) { return Preferences().GetString(savestring); }

} // namespace game
