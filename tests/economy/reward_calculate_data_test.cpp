/*
 * Checks arithmetic on decimal numbers held as text, first against tables of fixed cases, then
 * against random bytes and 64-bit integer arithmetic. Several operations come in two forms that
 * are tested side by side: the Try form returns nullopt for input it refuses, while the plain form
 * answers the same input with a fallback ("0", false or the unchanged text). Addition and
 * subtraction read a non-digit as 0, whereas multiplication, division, comparison and display
 * refuse it. The tests share only the small text helpers below.
 */
#include "game/economy/RewardCalculateData.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

using game::RewardCalculateData;

namespace {

std::string Nines(size_t n) {
    return std::string(n, '9');
}
std::string Zeros(size_t n) {
    return std::string(n, '0');
}
// 10^n as digit text.
std::string PowerOfTen(size_t n) {
    return "1" + Zeros(n);
}

// One row for a two-operand operation. The addition and multiplication tables run each row in both
// orders; the subtraction table runs it only as written.
struct BinaryCase {
    std::string a, b, expected;
};

} // namespace

TEST(RewardCalculateDataTest, ReverseAndRemoveUnnecessaryZero) {
    EXPECT_EQ(RewardCalculateData::Reverse("1234"), "4321");
    EXPECT_EQ(RewardCalculateData::Reverse(""), "");
    // Only leading zeros go, so "100" keeps its own. One zero survives "000", and empty text
    // becomes "0", so the result is never empty here.
    const std::vector<std::pair<std::string, std::string>> zeros = {
        {"0012", "12"}, {"100", "100"}, {"000", "0"}, {"", "0"}, {"0", "0"}};
    for (const auto& [in, out] : zeros)
        EXPECT_EQ(RewardCalculateData::RemoveUnnecessaryZero(in), out) << in;
}

// A sign has no meaning to addition: "-7" is read as "07", so adding 1 gives 8. In the row of "4"
// and 95 nines, the carry ripples through 95 places and the sum still has 96 digits, so the
// ceiling does not apply.
TEST(RewardCalculateDataTest, AddCurrency) {
    const std::vector<BinaryCase> cases = {
        {"999", "1", "1000"},
        {"007", "3", "10"},
        {"", "", "0"},
        {"0", "0", "0"},
        {"5", "", "5"},
        {"123", "98765", "98888"},
        // A non-digit reads as 0 in its own place: "1x" is ten, "x1" is one.
        {"1x", "5", "15"},
        {"x1", "5", "6"},
        {"ab", "cd", "0"},
        {"-7", "1", "8"},
        // The two bytes of a UTF-8 letter are two places: "1é" is one hundred.
        {"1\xc3\xa9", "1", "101"},
        // The ceiling: 97 digits needed gives 96 nines; exactly 96 digits stays.
        {Nines(96), Nines(96), Nines(96)},
        {Nines(96), "1", Nines(96)},
        {"4" + Nines(95), "1", "5" + Zeros(95)},
        {Nines(95), "1", PowerOfTen(95)},
        // The ceiling counts the sum's digits, not the leading zeros of the operands.
        {Zeros(150) + "1", "1", "2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RewardCalculateData::AddCurrency(c.a, c.b), c.expected) << c.a << " + " << c.b;
        // Swapping the operands puts the shorter text on either side, as in "123" + "98765".
        EXPECT_EQ(RewardCalculateData::AddCurrency(c.b, c.a), c.expected) << c.b << " + " << c.a;
    }
}

// Every minuend here is at least the subtrahend by value. "1000" - "1" borrows across three zeros,
// "1000000" - "999999" must shed six leading zeros, and "1x" - "5" is 10 - 5.
TEST(RewardCalculateDataTest, SubtractCurrency) {
    const std::vector<BinaryCase> cases = {
        {"1000", "1", "999"},
        {"5", "5", "0"},
        {"5", "003", "2"},
        {"1000000", "999999", "1"},
        {"5", "", "5"},
        {"1x", "5", "5"},
        {PowerOfTen(120), "1", Nines(120)}, // no ceiling on a difference
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RewardCalculateData::SubtractCurrency(c.a, c.b), c.expected) << c.a << " - " << c.b;
        // An empty optional equals no string, so this also proves that the subtraction was
        // accepted.
        EXPECT_EQ(RewardCalculateData::TrySubtractCurrency(c.a, c.b), c.expected) << c.a << " - " << c.b;
    }
}

TEST(RewardCalculateDataTest, SubtractCurrencyRejectsASmallerMinuend) {
    // Compared by value with the same readings: leading zeros and non-digits are zeros.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1", "2"}, {"100", "101"}, {"0099", "100"}, {"x", "1"}, {"", "1"}, {"99", "1x0"}};
    // Text length cannot decide the order: "0099" is longer than "100" and still smaller. "1x0"
    // reads as 100, so 99 is too small for it.
    for (const auto& [a, b] : cases) {
        EXPECT_EQ(RewardCalculateData::TrySubtractCurrency(a, b), std::nullopt) << a << " - " << b;
        // "0" is also the answer for equal amounts, so a caller who must tell the two apart needs
        // the Try form.
        EXPECT_EQ(RewardCalculateData::SubtractCurrency(a, b), "0") << a << " - " << b;
    }
}

TEST(RewardCalculateDataTest, Multiply) {
    // (10^n - 1)^2 = 9..98 0..01
    const std::string square96 = Nines(95) + "8" + Zeros(95) + "1";
    const std::vector<BinaryCase> cases = {
        {"12", "34", "408"},   {"0", "123", "0"},   {"", "5", "0"},
        {"", "", "0"},         {"007", "3", "21"},  {"99", "99", "9801"},
        {"10", "123", "1230"}, {"000", "000", "0"}, {Nines(96), Nines(96), square96},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RewardCalculateData::multiply(c.a, c.b), c.expected) << c.a << " * " << c.b;
        EXPECT_EQ(RewardCalculateData::multiply(c.b, c.a), c.expected) << c.b << " * " << c.a;
    }
}

// Here "1a" is refused, not read as ten as addition would. An empty operand counts as zero but
// does not excuse the other one: "" times "x" is still refused.
TEST(RewardCalculateDataTest, MultiplyRejectsNonDigits) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1a", "2"}, {"-3", "2"}, {"12", " 3"}, {"", "x"}, {"4", "1\xc3\xa9"}};
    for (const auto& [a, b] : cases) {
        EXPECT_EQ(RewardCalculateData::TryMultiply(a, b), std::nullopt) << a << " * " << b;
        EXPECT_EQ(RewardCalculateData::multiply(a, b), "0") << a << " * " << b;
    }
}

// The quotient is cut, not rounded: 125 / 10 gives 12 and the remainder 5 is dropped.
TEST(RewardCalculateDataTest, DivideValue) {
    // In digit-by-digit division the remainder can be as large as max - 1. Ten times that is about
    // 9.2e19, beyond even uint64_t, so the rows using max need wider intermediates.
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    struct Case {
        std::string number;
        int64_t divisor;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"125", 10, "12"},
        {"7", 7, "1"},
        {"100", 10, "10"},
        {"1234", 10, "123"},
        {"0125", 10, "12"}, // leading zeros of the number are skipped
        {"1000000007", 1, "1000000007"},
        {PowerOfTen(30), 1000000000000000000, PowerOfTen(12)},
        // Divisors near the top of int64: the partial values exceed 64 bits.
        {"9223372036854775807", max, "1"},
        {"92233720368547758070", max, "10"},
        {"184467440737095516140", max, "20"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RewardCalculateData::DivideValue(c.number, c.divisor), c.expected)
            << c.number << " / " << c.divisor;
    }
}

TEST(RewardCalculateDataTest, DivideValueRejectsInputOutsideItsLimits) {
    struct Case {
        std::string number;
        int64_t divisor;
    };
    // A number below its divisor is refused instead of giving a quotient of 0, which is why "9" /
    // 10 and zero over 1 are listed. The lowest int64_t has no positive counterpart, so it must be
    // refused without being negated.
    const std::vector<Case> cases = {
        {"9", 10},
        {"0", 1},
        {"000", 1},
        {"", 1},
        {"125", 0},
        {"125", -10},
        {"12a", 10},
        {"-125", 10},
        {"9223372036854775806", std::numeric_limits<int64_t>::max()},
        {"12", std::numeric_limits<int64_t>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RewardCalculateData::TryDivideValue(c.number, c.divisor), std::nullopt)
            << c.number << " / " << c.divisor;
        EXPECT_EQ(RewardCalculateData::DivideValue(c.number, c.divisor), "0")
            << c.number << " / " << c.divisor;
    }
}

// The comparison is greater-or-equal, so equal texts give true, as do two empty ones.
TEST(RewardCalculateDataTest, GreateNumberCheck) {
    struct Case {
        std::string a, b;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"10", "10", true}, {"9", "10", false},   {"010", "9", true},
        {"", "", true},     {"124", "123", true}, {"123", "124", false},
        {"", "1", false},   {"1", "", true},      {"09", "10", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RewardCalculateData::GreateNumberCheck(c.a, c.b), c.expected) << c.a << " >= " << c.b;
        // The optional must hold the bool: a held false is an answer, while nullopt means that the
        // input was refused. The plain form merges the two into false.
        EXPECT_EQ(RewardCalculateData::TryGreateNumberCheck(c.a, c.b), c.expected) << c.a << " >= " << c.b;
    }
    const std::vector<std::pair<std::string, std::string>> rejected = {
        {"1a", "10"}, {"10", "-1"}, {"abc", "1"}, {"5", "5 "}};
    for (const auto& [a, b] : rejected) {
        EXPECT_EQ(RewardCalculateData::TryGreateNumberCheck(a, b), std::nullopt) << a << " >= " << b;
        EXPECT_FALSE(RewardCalculateData::GreateNumberCheck(a, b)) << a << " >= " << b;
    }
}

TEST(RewardCalculateDataTest, ConvertedCurrency) {
    // The one decimal is cut, not rounded, so 999999 shows as 999.9K. From AA at 10^18 the letters
    // advance once per three digits: LL is eleven steps on, at 10^51, and ZZ twenty-five, at
    // 10^93. The largest sum AddCurrency can return, 96 nines, therefore still has a suffix.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"999", "999"},
        {"5", "5"},
        {"", ""},
        {"1000", "1.0K"},
        {"1234", "1.2K"},
        {"999999", "999.9K"},
        {"1000000", "1.0M"},
        {"123456789012", "123.4B"},
        {PowerOfTen(15), "1.0Q"},
        {PowerOfTen(18), "1.0AA"},
        {PowerOfTen(51), "1.0LL"},
        {PowerOfTen(93), "1.0ZZ"},
        {Nines(96), "999.9ZZ"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(RewardCalculateData::ConvertedCurrency(in), out) << in;
        EXPECT_EQ(RewardCalculateData::TryConvertedCurrency(in), out) << in;
    }
    // Past the last suffix, or not digits: the text is shown as it came.
    const std::vector<std::string> rejected = {PowerOfTen(96), Nines(200), "12a4", "-1234", "1,234"};
    for (const auto& in : rejected) {
        EXPECT_EQ(RewardCalculateData::TryConvertedCurrency(in), std::nullopt) << in;
        EXPECT_EQ(RewardCalculateData::ConvertedCurrency(in), in) << in;
    }
}

// Arbitrary bytes through every operation: nothing crashes or reads out of bounds (run
// under the sanitizer preset), and the results keep their shape.
TEST(RewardCalculateDataTest, HostileBytesGiveWellFormedResults) {
    // A fixed seed, with plain remainders instead of library distributions, gives the same texts
    // on every run, so a failure can be repeated.
    std::mt19937_64 rng(20240611);
    // Listing the digits twice makes them 20 of the 30 characters, so many texts are mostly
    // numeric. The NUL is appended separately because a string built from a literal would stop at
    // it.
    const std::string alphabet =
        std::string("0123456789") + "0123456789" + "-+. ax\xc3\xa9\xff" + std::string(1, '\0');
    auto randomText = [&](size_t maxLen) {
        std::string s(rng() % (maxLen + 1), ' ');
        for (char& c : s)
            c = alphabet[rng() % alphabet.size()];
        return s;
    };
    auto canonical = [](const std::string& s) {
        return !s.empty() && RewardCalculateData::IsDigitText(s) && (s == "0" || s[0] != '0');
    };
    const int64_t divisors[] = {-3, 0, 1, 7, 10, 1000003, std::numeric_limits<int64_t>::max()};
    for (int i = 0; i < 3000; ++i) {
        // Every tenth round allows up to 140 bytes, enough for a sum to reach the ceiling.
        const std::string a = randomText(i % 10 == 0 ? 140 : 12), b = randomText(12);
        const std::string sum = RewardCalculateData::AddCurrency(a, b);
        EXPECT_TRUE(canonical(sum) && sum.size() <= 96) << sum;
        EXPECT_TRUE(canonical(RewardCalculateData::SubtractCurrency(a, b)));
        EXPECT_TRUE(canonical(RewardCalculateData::multiply(a, b)));
        const std::string q = RewardCalculateData::DivideValue(a, divisors[rng() % std::size(divisors)]);
        EXPECT_TRUE(canonical(q)) << q;
        // These results are discarded because only completing the call matters; ConvertedCurrency
        // may hand back the raw bytes, which have no shape to check.
        RewardCalculateData::GreateNumberCheck(a, b);
        RewardCalculateData::ConvertedCurrency(a);
    }
}

// Random digit texts against machine arithmetic.
TEST(RewardCalculateDataTest, AgreesWithIntegerArithmetic) {
    std::mt19937_64 rng(7);
    auto text = [](uint64_t v, int pad) {
        return std::string(static_cast<size_t>(pad), '0') + std::to_string(v);
    };
    for (int i = 0; i < 5000; ++i) {
        // Both values stay below 10^18, so their sum fits in uint64_t. Odd rounds keep b under
        // 1000 to pair operands of very different lengths.
        const uint64_t a = rng() % 1000000000000000000ull,
                       b = rng() % (i % 2 ? 1000ull : 1000000000000000000ull);
        const int padA = static_cast<int>(rng() % 3), padB = static_cast<int>(rng() % 3);
        const std::string ta = text(a, padA), tb = text(b, padB);
        EXPECT_EQ(RewardCalculateData::AddCurrency(ta, tb), std::to_string(a + b));
        // The unsigned difference would wrap if b were larger, so that case checks for refusal
        // instead.
        if (a >= b) {
            EXPECT_EQ(RewardCalculateData::SubtractCurrency(ta, tb), std::to_string(a - b));
        } else {
            EXPECT_EQ(RewardCalculateData::TrySubtractCurrency(ta, tb), std::nullopt);
        }
        // Factors below 10^9 keep the expected product below 10^18.
        const uint64_t small = a % 1000000000ull, smallB = b % 1000000000ull;
        EXPECT_EQ(RewardCalculateData::multiply(text(small, padA), text(smallB, padB)),
                  std::to_string(small * smallB));
        // Adding 1 rules out a zero divisor. The range is 1 to 100, or up to 10^11 when i is a
        // multiple of three.
        const int64_t divisor = static_cast<int64_t>(rng() % (i % 3 ? 100ull : 100000000000ull)) + 1;
        if (a >= static_cast<uint64_t>(divisor)) {
            EXPECT_EQ(RewardCalculateData::DivideValue(ta, divisor), std::to_string(a / divisor))
                << ta << " / " << divisor;
        }
        // At equal length, padding included, digit texts sort as their values do. Unequal lengths
        // are left to the table in GreateNumberCheck.
        if (ta.size() == tb.size()) {
            EXPECT_EQ(RewardCalculateData::GreateNumberCheck(ta, tb), a >= b) << ta << " >= " << tb;
        }
    }
}
