#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/services/DateTime.h"

namespace game {

// The texts the save store keeps for each value type, and their readings. Every
// encoding is a text of base-2 digits ("0" and "1", most significant first) except the
// date-time, which is a signed decimal number.
//
// Decoders return nullopt for a text the encoder could never have written. What counts
// as not valid, by type:
//   int        not 1 to 32 base-2 digits (a 32-digit text with a leading "1" is negative)
//   long       not 1 to 64 base-2 digits
//   bool       anything but "0" or "1" (the getter still reads such a text as false)
//   string     any character but "0" or "1"; a length that is not a multiple of 8 is
//              padded with "0" and bytes that are not UTF-8 become U+FFFD, as the store
//              has always read them
//   float      not exactly 32 base-2 digits
//   color      not exactly 32 base-2 digits
//   intarray   not a multiple of 32 base-2 digits (the empty text is the empty array)
//   datetime   not a signed decimal 64-bit integer, or a serial form that names no
//              kind (top bits 11) or a date outside 0001-01-01 .. 9999-12-31
struct SaveEncoding {
    static std::string EncodeInt(int32_t value);
    static std::optional<int32_t> DecodeInt(std::string_view text);

    static std::string EncodeLong(int64_t value);
    static std::optional<int64_t> DecodeLong(std::string_view text);

    static std::string EncodeBool(bool value) { return value ? "1" : "0"; }
    static std::optional<bool> DecodeBool(std::string_view text);
    // The getter's reading: true exactly when the text is "1".
    static bool ReadBool(std::string_view text) { return text == "1"; }

    // Each UTF-8 byte as 8 digits; "" stays "".
    static std::string EncodeString(std::string_view value);
    static std::optional<std::string> DecodeString(std::string_view text);

    // The 4 IEEE-754 bytes, least significant first, 8 digits each.
    static std::string EncodeFloat(float value);
    static std::optional<float> DecodeFloat(std::string_view text);

    // r, g, b, a each as trunc(channel * 255) in 8 digits. Channels are clamped to 0..1
    // first (NaN as 0) so the text always keeps its 32-digit layout.
    static std::string EncodeColor(const engine::Color& value);
    static std::optional<engine::Color> DecodeColor(std::string_view text);

    static std::string EncodeIntArray(const std::vector<int32_t>& value);
    static std::optional<std::vector<int32_t>> DecodeIntArray(std::string_view text);

    // The serial form as decimal text. `clock` supplies the zone for local values.
    static std::string EncodeDateTime(const engine::DateTime& value, const engine::IClock& clock);
    static std::optional<engine::DateTime> DecodeDateTime(std::string_view text, const engine::IClock& clock);

    // The 64-bit serial form: ticks in the low 62 bits, kind in the top two (00
    // unspecified, 01 UTC, 10 local). A local value is kept as its UTC instant (plus 2^62
    // when that is negative) and read back in the zone's offset at that instant. Ticks
    // outside the valid range are clamped before encoding.
    static int64_t ToSerial(const engine::DateTime& value, const engine::IClock& clock);
    static std::optional<engine::DateTime> FromSerial(int64_t serial, const engine::IClock& clock);

    // Cuts `text` into ceil(size / chunkSize) chunks, the last padded on the right with
    // "0". A chunk size below 1 gives no chunks.
    static std::vector<std::string> SplitBinary(std::string_view text, int chunkSize);
};

} // namespace game
