#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Arithmetic on reward amounts kept as digit texts: decimal digits "0" to "9", most
// significant first, no sign, no separator, no decimal point. The canonical form has no
// leading zeros and is "0" for zero. Stateless; main thread or any thread.
//
// Positions are bytes: a character outside ASCII takes one place per byte of its UTF-8
// form, and lengths (the 96-digit ceiling, the "longer text is greater" rule) count bytes.
//
// Input outside an operation's limits. AddCurrency and SubtractCurrency read every
// character that is not a digit as 0, in its place, and never fail. The other operations
// require clean digit texts; for each there is a Try... form that returns nullopt for
// input it cannot honestly answer, and the plain form, which the game calls, then returns
// a fixed safe value instead (listed beside each). No input reads out of bounds,
// overflows or throws.
class RewardCalculateData {
public:
    // The longest amount AddCurrency returns and ConvertedCurrency can abbreviate.
    static constexpr size_t MaxDigits = 96;

    // Entry i abbreviates 10^(3*(i+1)): "K" is 10^3, "ZZ" 10^93. Constant from the start,
    // so it is ready whatever static initialiser first formats an amount.
    static constexpr std::array<std::string_view, 31> currencySuffix = {
        "K",  "M",  "B",  "T",  "Q",  "AA", "BB", "CC", "DD", "EE", "FF", "GG", "HH", "II", "JJ", "KK",
        "LL", "MM", "NN", "OO", "PP", "QQ", "RR", "SS", "TT", "UU", "VV", "WW", "XX", "YY", "ZZ"};

    // The characters of `s` in reverse order (bytes, so a UTF-8 sequence is reversed too).
    static std::string Reverse(const std::string& s);

    // `s` without its leading "0" characters; "0" when nothing remains (also for "").
    static std::string RemoveUnnecessaryZero(const std::string& s);

    // A + B, canonical. A sum longer than 96 digits becomes 96 nines. A non-digit
    // character counts as 0 and keeps its place ("1x" is read as 10).
    static std::string AddCurrency(const std::string& A, const std::string& B);

    // A - B, canonical, reading characters as AddCurrency does. A < B has no answer
    // without a sign: TrySubtractCurrency gives nullopt and SubtractCurrency "0" (the
    // amount cannot go below nothing) rather than the wrapped difference modulo 10^w.
    static std::string SubtractCurrency(const std::string& A, const std::string& B);
    static std::optional<std::string> TrySubtractCurrency(const std::string& A, const std::string& B);

    // num1 * num2, canonical; an empty text counts as zero. A non-digit character is
    // rejected: nullopt, and "0" from the plain form.
    static std::string multiply(const std::string& num1, const std::string& num2);
    static std::optional<std::string> TryMultiply(const std::string& num1, const std::string& num2);

    // number / divisor, truncated, without leading zeros. Limits: a non-empty digit text,
    // divisor >= 1 and number >= divisor (by value: leading zeros of `number` are allowed
    // and ignored). Outside them: nullopt, and "0" from the plain form, which for a number
    // below the divisor is also the true truncated quotient. Exact for every divisor up to
    // INT64_MAX.
    static std::string DivideValue(const std::string& number, int64_t divisor);
    static std::optional<std::string> TryDivideValue(const std::string& number, int64_t divisor);

    // A >= B, where a longer text is greater whatever its digits (so leading zeros count:
    // "010" >= "9"); equal texts, two empty ones included, give true. A non-digit
    // character in either is rejected: nullopt, and false from the plain form.
    static bool GreateNumberCheck(const std::string& A, const std::string& B);
    static std::optional<bool> TryGreateNumberCheck(const std::string& A, const std::string& B);

    // The display text: `s` itself up to 3 digits, otherwise the leading group, "." and
    // one more digit (cut, not rounded), then the suffix: 1234 -> "1.2K". Rejected: a
    // non-digit character or more than 96 digits; the plain form then returns `s`
    // unchanged, so the label still shows what it was given.
    static std::string ConvertedCurrency(const std::string& s);
    static std::optional<std::string> TryConvertedCurrency(const std::string& s);

    // True when every character of `s` is "0" to "9" (true for "").
    static bool IsDigitText(std::string_view s);
};

} // namespace game
