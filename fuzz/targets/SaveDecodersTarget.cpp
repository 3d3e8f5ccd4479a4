/*
 * Feeds one arbitrary text to the save store's decoders and reports the first property that fails.
 * A text that a decoder refuses is passed over; an accepted one must give the same value after
 * encoding and decoding again. The same text is then cut into chunks, which must join back into
 * it.
 */
#include "engine/services/DateTime.h"
#include "fuzz/targets/FuzzTargets.h"
#include "game/persistence/SaveEncoding.h"

#include <bit>
#include <cstring>

namespace runway::fuzz {

namespace {
using game::SaveEncoding;

// Compares bits because == would call a NaN unequal to itself and would miss a zero that lost its
// sign.
bool SameBits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
} // namespace

std::string SaveDecoders(Input data) {
    if (data.empty()) return "";
    // The remainder is 0 to 39, so sizes run from -4 to 35; a first byte of 44 gives 4 - 4 = 0.
    const int chunk = int(data[0] % 40) - 4; // below 1 included: it must give no chunks
    const std::string_view text = Text(data.subspan(1));

    if (auto v = SaveEncoding::DecodeInt(text);
        v && SaveEncoding::DecodeInt(SaveEncoding::EncodeInt(*v)) != v)
        return "int does not read back";
    if (auto v = SaveEncoding::DecodeLong(text);
        v && SaveEncoding::DecodeLong(SaveEncoding::EncodeLong(*v)) != v)
        return "long does not read back";
    if (SaveEncoding::DecodeBool(text).has_value() != (text == "0" || text == "1"))
        return "bool takes a text other than 0 and 1";
    // ReadBool has an answer for every text, so one that DecodeBool refuses must read as false.
    if (SaveEncoding::ReadBool(text) != (text == "1")) return "bool reads other than the getter";
    if (auto v = SaveEncoding::DecodeString(text);
        v && SaveEncoding::DecodeString(SaveEncoding::EncodeString(*v)) != v)
        return "string does not read back";
    if (auto v = SaveEncoding::DecodeFloat(text)) {
        // Stricter than the integer checks: the encoder must reproduce the input text itself, so a
        // second spelling of an accepted number counts as a failure.
        if (SaveEncoding::EncodeFloat(*v) != text) return "float is not written as read";
        auto again = SaveEncoding::DecodeFloat(SaveEncoding::EncodeFloat(*v));
        if (!again || !SameBits(*again, *v)) return "float does not read back";
    }
    if (auto v = SaveEncoding::DecodeColor(text)) {
        if (SaveEncoding::EncodeColor(*v) != text) return "colour is not written as read";
    }
    if (auto v = SaveEncoding::DecodeIntArray(text);
        v && SaveEncoding::DecodeIntArray(SaveEncoding::EncodeIntArray(*v)) != v)
        return "int array does not read back";

    engine::ManualClock clock;
    clock.SetFixedOffsetMinutes(330); // local values move by an offset, as on most devices
    if (auto v = SaveEncoding::DecodeDateTime(text, clock)) {
        auto again = SaveEncoding::DecodeDateTime(SaveEncoding::EncodeDateTime(*v, clock), clock);
        if (again != v) return "date-time does not read back";
    }

    const auto chunks = SaveEncoding::SplitBinary(text, chunk);
    if (chunk < 1) {
        if (!chunks.empty()) return "a chunk size below 1 gave chunks";
    } else {
        std::string joined;
        for (const auto& c : chunks) {
            if (int(c.size()) != chunk) return "a chunk of the wrong size";
            joined += c;
        }
        // Division rounded up: 10 characters in chunks of 4 need (10 + 3) / 4 = 3 chunks, and an
        // empty text needs none.
        if (chunks.size() != (text.size() + size_t(chunk) - 1) / size_t(chunk))
            return "wrong number of chunks";
        if (joined.compare(0, text.size(), text) != 0) return "chunks do not rebuild the text";
        // The last chunk is filled to full size, so those 10 characters join to 12, and the two
        // extra must be '0'.
        if (joined.find_first_not_of('0', text.size()) != std::string::npos) return "padding other than 0";
    }
    return "";
}

} // namespace runway::fuzz
