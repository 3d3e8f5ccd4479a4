/*
 * Converts typed values to and from the texts of the save store: base-2 digits, except for dates,
 * which are decimal. Ints and longs drop leading zeros, while characters, floats, colors and array
 * elements have a fixed width, so their decoders can cut by position. Malformed text gives
 * nullopt, leaving the choice of default to the caller. Dates pass through ToSerial and
 * FromSerial, which pack ticks and kind into 64 bits and need a clock for local times.
 */
#include "game/persistence/SaveEncoding.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace game {

namespace {

// A date serial holds the kind in its top two bits and the ticks in the low 62. This value, 2^62,
// is one past the largest tick field and serves to wrap negative ticks.
constexpr int64_t TicksCeiling = int64_t(1) << 62;
constexpr uint64_t TicksMask = (uint64_t(1) << 62) - 1;

// An empty text passes, so callers that need digits must check the length themselves.
bool IsBinary(std::string_view text) {
    for (char c : text)
        if (c != '0' && c != '1') return false;
    return true;
}

// Base-2 text of `value` without leading zeros ("0" for zero).
std::string ToBinary(uint64_t value) {
    // Without this case, zero would start the loop at bit -1 and give empty text, which the store
    // takes for a missing key.
    if (value == 0) return "0";
    std::string out;
    // For 5, countl_zero is 61, so the loop starts at bit 2 and produces "101".
    for (int bit = 63 - std::countl_zero(value); bit >= 0; --bit) out += ((value >> bit) & 1) ? '1' : '0';
    return out;
}

// Exactly `digits` base-2 digits of the low bits of `value`.
void AppendFixed(std::string& out, uint64_t value, int digits) {
    for (int bit = digits - 1; bit >= 0; --bit) out += ((value >> bit) & 1) ? '1' : '0';
}

// 1 to `maxDigits` base-2 digits, else nullopt.
std::optional<uint64_t> ParseBits(std::string_view text, size_t maxDigits) {
    // The length limit keeps the shifts below from pushing digits out of the top of the 64-bit
    // value.
    if (text.empty() || text.size() > maxDigits || !IsBinary(text)) return std::nullopt;
    uint64_t v = 0;
    for (char c : text) v = (v << 1) | uint64_t(c - '0');
    return v;
}

// Caller has checked that `text` is binary; reads up to 8 digits.
uint8_t ByteAt(std::string_view text, size_t pos) {
    uint8_t v = 0;
    // Reads exactly 8 digits with unchecked indexing, so callers must pad the text or check its
    // length first.
    for (size_t i = pos; i < pos + 8; ++i) v = uint8_t((v << 1) | (text[i] - '0'));
    return v;
}

// Replaces each maximal ill-formed subsequence with U+FFFD (the Unicode-recommended
// practice), keeping every well-formed sequence as it is.
std::string SanitizeUtf8(const std::string& in) {
    static constexpr char Replacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(in.size());
    const size_t n = in.size();
    size_t i = 0;
    while (i < n) {
        const auto b = uint8_t(in[i]);
        if (b < 0x80) {
            out += char(b);
            ++i;
            continue;
        }
        int need = 0;
        // Range allowed for the next byte. Some lead bytes narrow it for the first continuation
        // byte: E0 and F0 exclude overlong forms, ED excludes surrogates, and F4 excludes values
        // above U+10FFFF.
        uint8_t lo = 0x80, hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            // Bytes 80 to C1 and F5 to FF cannot start a sequence, so each one is replaced on its
            // own.
            out += Replacement;
            ++i;
            continue;
        }
        size_t j = i + 1;
        int got = 0;
        while (got < need && j < n) {
            const auto c = uint8_t(in[j]);
            // The offending byte is not consumed; the outer loop examines it as a new lead byte.
            // In E2 82 41, the first two bytes become one replacement and 41 is kept.
            if (c < lo || c > hi) break;
            lo = 0x80;
            hi = 0xBF;
            ++j;
            ++got;
        }
        if (got == need) {
            out.append(in, i, j - i);
        } else {
            out += Replacement;
        }
        i = j;
    }
    return out;
}

} // namespace

// The cast to uint32_t keeps negatives within 32 digits: -1 becomes 32 ones. Sign extension would
// give 64, which DecodeInt rejects.
std::string SaveEncoding::EncodeInt(int32_t value) { return ToBinary(uint32_t(value)); }

std::optional<int32_t> SaveEncoding::DecodeInt(std::string_view text) {
    auto v = ParseBits(text, 32);
    if (!v) return std::nullopt;
    return int32_t(uint32_t(*v));
}

std::string SaveEncoding::EncodeLong(int64_t value) { return ToBinary(uint64_t(value)); }

std::optional<int64_t> SaveEncoding::DecodeLong(std::string_view text) {
    auto v = ParseBits(text, 64);
    if (!v) return std::nullopt;
    return int64_t(*v);
}

std::optional<bool> SaveEncoding::DecodeBool(std::string_view text) {
    if (text == "1") return true;
    if (text == "0") return false;
    return std::nullopt;
}

std::string SaveEncoding::EncodeString(std::string_view value) {
    std::string out;
    out.reserve(value.size() * 8);
    for (char c : value) AppendFixed(out, uint8_t(c), 8);
    return out;
}

std::optional<std::string> SaveEncoding::DecodeString(std::string_view text) {
    if (!IsBinary(text)) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 8 + 1);
    // SplitBinary pads a short last chunk on the right, so leftover digits "01" are read as
    // "01000000", the character "@".
    for (const std::string& chunk : SplitBinary(text, 8)) bytes += char(ByteAt(chunk, 0));
    return SanitizeUtf8(bytes);
}

std::string SaveEncoding::EncodeFloat(float value) {
    const auto bits = std::bit_cast<uint32_t>(value);
    std::string out;
    out.reserve(32);
    // Lowest byte first, by shifting, so the host's byte order does not matter. 1.0f is 0x3F800000
    // and is stored as the bytes 00 00 80 3F.
    for (int i = 0; i < 4; ++i) AppendFixed(out, (bits >> (8 * i)) & 0xFF, 8);
    return out;
}

std::optional<float> SaveEncoding::DecodeFloat(std::string_view text) {
    // Any 32 binary digits are accepted, including the patterns of NaN and the infinities.
    if (text.size() != 32 || !IsBinary(text)) return std::nullopt;
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= uint32_t(ByteAt(text, size_t(8 * i))) << (8 * i);
    return std::bit_cast<float>(bits);
}

std::string SaveEncoding::EncodeColor(const engine::Color& value) {
    std::string out;
    out.reserve(32);
    for (float channel : {value.r, value.g, value.b, value.a}) {
        // NaN is caught first because clamp would let it through, and converting NaN to int is
        // undefined.
        const float c = std::isnan(channel) ? 0.f : std::clamp(channel, 0.f, 1.f);
        // The fraction is cut off, not rounded: 0.5 becomes 127 and reads back as about 0.498.
        AppendFixed(out, uint32_t(int(c * 255.f)), 8);
    }
    return out;
}

std::optional<engine::Color> SaveEncoding::DecodeColor(std::string_view text) {
    if (text.size() != 32 || !IsBinary(text)) return std::nullopt;
    return engine::Color{float(ByteAt(text, 0)) / 255.f, float(ByteAt(text, 8)) / 255.f,
                         float(ByteAt(text, 16)) / 255.f, float(ByteAt(text, 24)) / 255.f};
}

std::string SaveEncoding::EncodeIntArray(const std::vector<int32_t>& value) {
    std::string out;
    out.reserve(value.size() * 32);
    for (int32_t v : value) AppendFixed(out, uint32_t(v), 32);
    return out;
}

std::optional<std::vector<int32_t>> SaveEncoding::DecodeIntArray(std::string_view text) {
    // Each element needs its full 32 digits, so a text of 33 is rejected. Empty text gives an
    // empty vector.
    if (text.size() % 32 != 0 || !IsBinary(text)) return std::nullopt;
    std::vector<int32_t> out;
    out.reserve(text.size() / 32);
    // The dereference relies on the check above: each slice holds exactly 32 binary digits, so
    // ParseBits succeeds.
    for (size_t i = 0; i < text.size(); i += 32) out.push_back(int32_t(uint32_t(*ParseBits(text.substr(i, 32), 32))));
    return out;
}

std::string SaveEncoding::EncodeDateTime(const engine::DateTime& value, const engine::IClock& clock) {
    return std::to_string(ToSerial(value, clock));
}

std::optional<engine::DateTime> SaveEncoding::DecodeDateTime(std::string_view text, const engine::IClock& clock) {
    int64_t serial = 0;
    const char* end = text.data() + text.size();
    // Local serials have the top bit set and so appear as negative decimals, which from_chars
    // accepts. It stops at the first unusable character, so "12x" fails the end check below.
    auto [p, ec] = std::from_chars(text.data(), end, serial);
    if (text.empty() || ec != std::errc{} || p != end) return std::nullopt;
    return FromSerial(serial, clock);
}

int64_t SaveEncoding::ToSerial(const engine::DateTime& value, const engine::IClock& clock) {
    using engine::DateTime;
    const int64_t ticks = std::clamp<int64_t>(value.ticks, 0, DateTime::MaxTicks);
    // The kind's number goes into the top two bits, where FromSerial reads 0 as Unspecified and 1
    // as Utc.
    if (value.kind != engine::DateTimeKind::Local) return int64_t(uint64_t(ticks) | (uint64_t(value.kind) << 62));
    int64_t stored = ticks - clock.UtcOffsetAtLocal(ticks);
    // A negative value would spill into the kind bits. Local tick 5 with an offset of 10 ticks
    // gives -5, stored as 2^62 - 5.
    if (stored < 0) stored += TicksCeiling;
    return int64_t(uint64_t(stored) | (uint64_t(2) << 62));
}

std::optional<engine::DateTime> SaveEncoding::FromSerial(int64_t serial, const engine::IClock& clock) {
    using engine::DateTime;
    const auto kindBits = unsigned(uint64_t(serial) >> 62);
    int64_t ticks = int64_t(uint64_t(serial) & TicksMask);
    if (kindBits == 0 || kindBits == 1) {
        if (ticks > DateTime::MaxTicks) return std::nullopt;
        return DateTime{ticks, kindBits == 0 ? engine::DateTimeKind::Unspecified : engine::DateTimeKind::Utc};
    }
    // Kind bits of 3 are rejected, since ToSerial marks local times with 2.
    if (kindBits != 2) return std::nullopt;
    // A local value whose UTC instant fell just before 0001-01-01 was stored as 2^62 + ticks.
    if (ticks > TicksCeiling - DateTime::TicksPerDay) ticks -= TicksCeiling;
    // The restored ticks can be negative, so the offset is looked up at a clamped instant. The -5
    // above is looked up at 0, and adding the offset of 10 gives 5 again.
    const int64_t at = std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks);
    ticks += clock.UtcOffsetAtUtc(at);
    // An offset west of UTC can take an early instant below zero. One hour at -5 hours gives -4
    // hours, which becomes 20 hours.
    if (ticks < 0) ticks += DateTime::TicksPerDay;
    if (ticks < 0 || ticks > DateTime::MaxTicks) return std::nullopt;
    return DateTime{ticks, engine::DateTimeKind::Local};
}

std::vector<std::string> SaveEncoding::SplitBinary(std::string_view text, int chunkSize) {
    std::vector<std::string> chunks;
    // A size of 0 would divide by zero below and never advance the loop.
    if (chunkSize < 1) return chunks;
    const auto size = size_t(chunkSize);
    chunks.reserve((text.size() + size - 1) / size);
    for (size_t pos = 0; pos < text.size(); pos += size) {
        std::string chunk(text.substr(pos, size));
        // Ten digits in chunks of 8 give two chunks, the second with 2 digits and 6 zeros.
        chunk.resize(size, '0');
        chunks.push_back(std::move(chunk));
    }
    return chunks;
}

} // namespace game
