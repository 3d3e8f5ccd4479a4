/*
 * Pins down the texts in which save values are stored, by comparing the encoders and decoders with
 * literal digit strings. Because the expected texts are spelled out, a change made alike in an
 * encoder and its decoder still fails, where a mere round trip would pass. Numbers use as few
 * binary digits as they need, while floats, colours and array elements have a fixed width and
 * strings take eight digits per byte. The last tests cover the cutting into chunks and the texts
 * that must be refused.
 */
#include "game/persistence/SaveEncoding.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

using game::SaveEncoding;

namespace {

std::string Ones(size_t n) { return std::string(n, '1'); }
std::string Zeros(size_t n) { return std::string(n, '0'); }

} // namespace

// Negative values are written in two's complement and so fill all 32 digits, while others drop
// their leading zeros. The digit count therefore matters: 31 ones are the largest int and 32 ones
// are -1.
TEST(SaveEncodingInt, EncodesAndReadsBack) {
    struct Case {
        int32_t value;
        std::string text;
    };
    const Case cases[] = {
        {0, "0"},
        {1, "1"},
        {5, "101"},
        {255, "11111111"},
        {-1, Ones(32)},
        {-2, Ones(31) + "0"},
        {std::numeric_limits<int32_t>::max(), Ones(31)},
        {std::numeric_limits<int32_t>::min(), "1" + Zeros(31)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveEncoding::EncodeInt(c.value), c.text) << c.value;
        EXPECT_EQ(SaveEncoding::DecodeInt(c.text), c.value) << c.text;
    }
    // Leading zeros are never written but read as the value they spell.
    EXPECT_EQ(SaveEncoding::DecodeInt("00000101"), 5);
    EXPECT_EQ(SaveEncoding::DecodeInt(Zeros(31) + "1"), 1);
}

// The text does not carry its type, so the reader has to know it: 32 ones are -1 as an int but
// 4294967295 as a long, where only a 64th digit makes a value negative.
TEST(SaveEncodingLong, EncodesAndReadsBack) {
    struct Case {
        int64_t value;
        std::string text;
    };
    const Case cases[] = {
        {0, "0"},
        {5, "101"},
        {-1, Ones(64)},
        {int64_t(1) << 32, "1" + Zeros(32)},
        {int64_t(4294967295), Ones(32)}, // 32 ones is positive as a long
        {std::numeric_limits<int64_t>::max(), Ones(63)},
        {std::numeric_limits<int64_t>::min(), "1" + Zeros(63)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveEncoding::EncodeLong(c.value), c.text) << c.value;
        EXPECT_EQ(SaveEncoding::DecodeLong(c.text), c.value) << c.text;
    }
}

TEST(SaveEncodingBool, EncodesAndReads) {
    EXPECT_EQ(SaveEncoding::EncodeBool(true), "1");
    EXPECT_EQ(SaveEncoding::EncodeBool(false), "0");
    EXPECT_EQ(SaveEncoding::DecodeBool("1"), true);
    EXPECT_EQ(SaveEncoding::DecodeBool("0"), false);
    // The game reads any other text as false; the strict decoder calls it invalid.
    for (const char* text : {"", "true", "01", "10", "11", " 1", "2"}) {
        // ReadBool cannot tell a damaged text from a stored "0", since both give false. DecodeBool
        // returns no value for the damaged one, so a caller that must report it needs that
        // function.
        EXPECT_FALSE(SaveEncoding::ReadBool(text)) << text;
        EXPECT_EQ(SaveEncoding::DecodeBool(text), std::nullopt) << text;
    }
    EXPECT_TRUE(SaveEncoding::ReadBool("1"));
}

// Digits are counted per byte, not per letter: the single letter C3 A9 takes 16. The case with a
// zero byte passes its length of 3, because a string built from the bare literal would end at that
// byte.
TEST(SaveEncodingString, EncodesUtf8BytesAndReadsBack) {
    struct Case {
        std::string value;
        std::string text;
    };
    const Case cases[] = {
        {"", ""},
        {"0", "00110000"},
        {"A", "01000001"},
        {"\xC3\xA9", "1100001110101001"},                         // e with acute accent
        {"\xE2\x82\xAC", "111000101000001010101100"},             // euro sign
        {"\xF0\x9F\x91\x97", "11110000100111111001000110010111"}, // a dress emoji
        {std::string("a\0b", 3), "011000010000000001100010"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveEncoding::EncodeString(c.value), c.text) << c.value;
        EXPECT_EQ(SaveEncoding::DecodeString(c.text), c.value) << c.text;
    }
    const std::string name = "PLAYER_1234 \xC3\xA9t\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC";
    EXPECT_EQ(SaveEncoding::DecodeString(SaveEncoding::EncodeString(name)), name);
}

TEST(SaveEncodingString, ReadsOddLengthsAndBadBytesAsTheStoreAlwaysHas) {
    // A last chunk shorter than 8 digits is padded with "0" on the right.
    EXPECT_EQ(SaveEncoding::DecodeString("0100000101"), "A@");
    // Bytes that are not UTF-8 become U+FFFD, one per maximal bad sequence.
    const std::string fffd = "\xEF\xBF\xBD";
    EXPECT_EQ(SaveEncoding::DecodeString("101"), fffd);                        // 0xA0, a lone continuation
    EXPECT_EQ(SaveEncoding::DecodeString("1100001101000001"), fffd + "A");     // C3 then A
    // E2 82 is the valid start of a three-byte letter, so the two bytes together give one
    // replacement, and the "A" that cuts them short is kept.
    EXPECT_EQ(SaveEncoding::DecodeString("111000101000001001000001"), fffd + "A"); // E2 82 then A
    EXPECT_EQ(SaveEncoding::DecodeString("11000000"), fffd);                   // C0 never starts a letter
    // ED may not be followed by A0, so the sequence is already broken after its first byte. Each
    // of the three bytes is then bad by itself and gets its own replacement, and the four bytes of
    // the next case behave the same way.
    EXPECT_EQ(SaveEncoding::DecodeString("111011011010000010000000"), fffd + fffd + fffd); // a surrogate
    EXPECT_EQ(SaveEncoding::DecodeString("11110100100100001000000010000000"), fffd + fffd + fffd + fffd); // > U+10FFFF
}

// The lowest byte comes first: 1.0 has the bits 3F800000 and is stored as 00 00 80 3F, so the sign
// is the first digit of the last group of eight.
TEST(SaveEncodingFloat, EncodesLittleEndianBytes) {
    struct Case {
        float value;
        std::string text;
    };
    const Case cases[] = {
        {0.f, Zeros(32)},
        {1.f, "00000000000000001000000000111111"},
        {-2.f, "00000000000000000000000011000000"},
        {0.1f, "11001101110011001100110000111101"},
        {std::numeric_limits<float>::infinity(), "00000000000000001000000001111111"},
        {std::numeric_limits<float>::denorm_min(), "00000001" + Zeros(24)},
        {-0.f, Zeros(24) + "10000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveEncoding::EncodeFloat(c.value), c.text) << c.value;
        const auto back = SaveEncoding::DecodeFloat(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        // The bits are compared because -0 equals 0 as a float, so a lost sign would go unnoticed.
        EXPECT_EQ(std::bit_cast<uint32_t>(*back), std::bit_cast<uint32_t>(c.value)) << c.text;
    }
    // NaN is not equal even to itself, so it cannot join the table. Only its being NaN is checked,
    // not its exact bits.
    const auto nan = SaveEncoding::DecodeFloat(SaveEncoding::EncodeFloat(std::numeric_limits<float>::quiet_NaN()));
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
}

TEST(SaveEncodingColor, TruncatesChannelsToBytes) {
    struct Case {
        engine::Color value;
        std::string text;
    };
    // A channel is multiplied by 255 and cut off, not rounded: 0.5 gives 127, 0.999 gives 254
    // (from 254.7), 0.004 gives 1 (from 1.02) and 0.0039 gives 0 (from 0.99). NaN is stored as 0.
    const Case cases[] = {
        {{1, 1, 1, 1}, Ones(32)},
        {{0.5f, 0, 1, 1}, "01111111" + Zeros(8) + Ones(16)},
        {{0, 0, 0, 0}, Zeros(32)},
        {{0.999f, 0.004f, 0.0039f, 1}, "11111110" "00000001" "00000000" "11111111"},
        // Out-of-range channels are clamped, so the layout stays 4 x 8 digits.
        {{2.f, -1.f, std::nanf(""), 1}, Ones(8) + Zeros(16) + Ones(8)},
    };
    for (const Case& c : cases) EXPECT_EQ(SaveEncoding::EncodeColor(c.value), c.text);

    const auto half = SaveEncoding::DecodeColor("01111111" + Zeros(8) + Ones(16));
    ASSERT_TRUE(half.has_value());
    EXPECT_EQ(half->r, 127.f / 255.f);
    EXPECT_NEAR(half->r, 0.498f, 0.0005f);
    EXPECT_EQ(half->g, 0.f);
    EXPECT_EQ(half->b, 1.f);
    EXPECT_EQ(half->a, 1.f);
    // A colour read from the store saves back to the same text, for every byte value.
    for (int v = 0; v < 256; ++v) {
        std::string byte;
        for (int bit = 7; bit >= 0; --bit) byte += ((v >> bit) & 1) ? '1' : '0';
        const std::string text = byte + byte + byte + byte;
        const auto color = SaveEncoding::DecodeColor(text);
        ASSERT_TRUE(color.has_value());
        // Cutting off makes this fragile: if v / 255 times 255 came out just below v, the colour
        // would lose a step each time it was loaded and saved. Hence the check of all 256 values.
        EXPECT_EQ(SaveEncoding::EncodeColor(*color), text) << v;
    }
}

// Elements have no separator, so each must be padded to 32 digits: 5 becomes 29 zeros and "101".
// An empty text is a valid empty array here, whereas an int refuses it.
TEST(SaveEncodingIntArray, EncodesFixedWidthElements) {
    EXPECT_EQ(SaveEncoding::EncodeIntArray({}), "");
    EXPECT_EQ(SaveEncoding::DecodeIntArray(""), std::vector<int32_t>{});
    EXPECT_EQ(SaveEncoding::EncodeIntArray({0}), Zeros(32));
    EXPECT_EQ(SaveEncoding::EncodeIntArray({5, -1}), Zeros(29) + "101" + Ones(32));
    const std::vector<int32_t> values{0, 1, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    EXPECT_EQ(SaveEncoding::DecodeIntArray(SaveEncoding::EncodeIntArray(values)), values);
}

TEST(SaveEncodingSplit, CutsAndPadsTheLastChunk) {
    using Chunks = std::vector<std::string>;
    EXPECT_EQ(SaveEncoding::SplitBinary("101", 8), Chunks{"10100000"});
    EXPECT_EQ(SaveEncoding::SplitBinary("", 8), Chunks{});
    EXPECT_EQ(SaveEncoding::SplitBinary("0100000101000010", 8), (Chunks{"01000001", "01000010"}));
    // Seventeen digits make two full chunks and a single "1", which is padded to "10000000".
    const Chunks seventeen = SaveEncoding::SplitBinary("11111111000000001", 8);
    ASSERT_EQ(seventeen.size(), 3u);
    EXPECT_EQ(seventeen[2], "10000000");
    // The splitter does not check that it is given binary digits; that is left to the decoders. A
    // size of zero or less yields no chunks.
    EXPECT_EQ(SaveEncoding::SplitBinary("abc", 1), (Chunks{"a", "b", "c"}));
    EXPECT_EQ(SaveEncoding::SplitBinary("abc", 0), Chunks{});
    EXPECT_EQ(SaveEncoding::SplitBinary("abc", -3), Chunks{});
}

// Texts the store never writes: every decoder refuses them instead of guessing.
TEST(SaveEncodingInvalid, EveryTypeRefusesTextsItNeverWrites) {
    // The last entry is a digit one from another script, which must not count as "1".
    const std::string notBinary[] = {"", "2", "10a1", " 101", "101 ", "-1", "0x1", "١"};
    for (const std::string& t : notBinary) {
        EXPECT_EQ(SaveEncoding::DecodeInt(t), std::nullopt) << t;
        EXPECT_EQ(SaveEncoding::DecodeLong(t), std::nullopt) << t;
    }
    // More digits than the type holds.
    EXPECT_EQ(SaveEncoding::DecodeInt(Ones(33)), std::nullopt);
    // The length limit also counts leading zeros: this text is refused for its 33 digits, though
    // shorter texts with leading zeros are read.
    EXPECT_EQ(SaveEncoding::DecodeInt("0" + Ones(32)), std::nullopt);
    EXPECT_EQ(SaveEncoding::DecodeLong(Ones(65)), std::nullopt);

    // These fail because of their characters, not their length, since a string may end in an
    // incomplete chunk.
    for (const std::string t : {"0100000x", "01000001 ", "abc"}) EXPECT_EQ(SaveEncoding::DecodeString(t), std::nullopt) << t;

    for (const std::string& t : {Zeros(31), Zeros(33), Zeros(40), Zeros(31) + "2", std::string()}) {
        EXPECT_EQ(SaveEncoding::DecodeFloat(t), std::nullopt) << t;
        EXPECT_EQ(SaveEncoding::DecodeColor(t), std::nullopt) << t;
    }
    // Unlike strings, arrays do not pad a short last element: 64 zeros and a "1" are two whole
    // elements and a stray digit, so the whole text is refused. The empty text is left out because
    // it is a valid array.
    for (const std::string& t : {Zeros(31), Zeros(33), Zeros(64) + "1", Zeros(31) + "x"})
        EXPECT_EQ(SaveEncoding::DecodeIntArray(t), std::nullopt) << t;
}
