#include "game/economy/RewardCalculateData.h"

#include <algorithm>
#include <vector>

namespace game {

namespace {

// Partial values of the long division stay below 10 * divisor, which for a divisor near
// INT64_MAX does not fit 64 bits.
__extension__ typedef unsigned __int128 Wide;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digit of weight 10^p of `s` (p = 0 is the last character). Past the start of the
// text, and for any character that is not a digit, the reading is 0.
int GuardedDigit(const std::string& s, size_t p) {
    if (p >= s.size()) return 0;
    const char c = s[s.size() - 1 - p];
    return IsDigit(c) ? c - '0' : 0;
}

// Drops leading "0" characters of a text assembled most significant first.
std::string Canonical(std::string digits) {
    return RewardCalculateData::RemoveUnnecessaryZero(digits);
}

// A - B digit by digit with the borrow carried up; nullopt when the borrow is still set
// after the top position, which happens exactly when A < B by value.
std::optional<std::string> SubtractDigits(const std::string& A, const std::string& B) {
    const size_t w = std::max(A.size(), B.size());
    std::string digits(w, '0');
    int borrow = 0;
    for (size_t p = 0; p < w; ++p) {
        int d = GuardedDigit(A, p) - borrow - GuardedDigit(B, p);
        borrow = d < 0 ? 1 : 0;
        if (d < 0) d += 10;
        digits[w - 1 - p] = static_cast<char>('0' + d);
    }
    if (borrow) return std::nullopt;
    return Canonical(std::move(digits));
}

// true when the digit text `number` is at least `divisor` (divisor >= 1) by value.
bool AtLeast(const std::string& number, int64_t divisor) {
    const size_t first = number.find_first_not_of('0');
    if (first == std::string::npos) return false; // zero
    // A positive int64 has at most 19 digits, and 19 digits always fit a uint64.
    if (number.size() - first > 19) return true;
    uint64_t value = 0;
    for (size_t i = first; i < number.size(); ++i)
        value = value * 10 + static_cast<uint64_t>(number[i] - '0');
    return value >= static_cast<uint64_t>(divisor);
}

} // namespace

bool RewardCalculateData::IsDigitText(std::string_view s) {
    return std::all_of(s.begin(), s.end(), IsDigit);
}

std::string RewardCalculateData::Reverse(const std::string& s) {
    return std::string(s.rbegin(), s.rend());
}

std::string RewardCalculateData::RemoveUnnecessaryZero(const std::string& s) {
    const size_t first = s.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : s.substr(first);
}

std::string RewardCalculateData::AddCurrency(const std::string& A, const std::string& B) {
    // One position more than the longer text takes the last carry.
    const size_t w = std::max(A.size(), B.size()) + 1;
    std::string digits(w, '0');
    int carry = 0;
    for (size_t p = 0; p < w; ++p) {
        int s = GuardedDigit(A, p) + GuardedDigit(B, p) + carry;
        carry = s > 9 ? 1 : 0;
        if (s > 9) s -= 10;
        digits[w - 1 - p] = static_cast<char>('0' + s);
    }
    std::string sum = Canonical(std::move(digits));
    if (sum.size() > MaxDigits) return std::string(MaxDigits, '9');
    return sum;
}

std::optional<std::string> RewardCalculateData::TrySubtractCurrency(const std::string& A,
                                                                    const std::string& B) {
    return SubtractDigits(A, B);
}

std::string RewardCalculateData::SubtractCurrency(const std::string& A, const std::string& B) {
    return SubtractDigits(A, B).value_or("0");
}

std::optional<std::string> RewardCalculateData::TryMultiply(const std::string& num1,
                                                            const std::string& num2) {
    if (!IsDigitText(num1) || !IsDigitText(num2)) return std::nullopt;
    if (num1.empty() || num2.empty()) return std::string("0");
    const size_t p = num1.size(), q = num2.size();
    // cell[k] holds the digit of weight 10^k.
    std::vector<int> cell(p + q, 0);
    for (size_t i = 0; i < p; ++i) {
        const int x = num1[p - 1 - i] - '0';
        int carry = 0;
        size_t k = i;
        for (size_t j = q; j-- > 0;) {
            const int y = num2[j] - '0';
            const int s = x * y + cell[k] + carry;
            cell[k] = s % 10;
            carry = s / 10;
            ++k;
        }
        // cell[i + q] has not been written yet, so it takes the carry (at most 9) as is.
        if (carry > 0) cell[i + q] += carry;
    }
    size_t top = cell.size();
    while (top > 0 && cell[top - 1] == 0)
        --top;
    if (top == 0) return std::string("0");
    std::string out;
    out.reserve(top);
    for (size_t k = top; k-- > 0;)
        out.push_back(static_cast<char>('0' + cell[k]));
    return out;
}

std::string RewardCalculateData::multiply(const std::string& num1, const std::string& num2) {
    return TryMultiply(num1, num2).value_or("0");
}

std::optional<std::string> RewardCalculateData::TryDivideValue(const std::string& number, int64_t divisor) {
    if (divisor < 1 || number.empty() || !IsDigitText(number)) return std::nullopt;
    if (!AtLeast(number, divisor)) return std::nullopt;
    const Wide d = static_cast<Wide>(divisor);
    // Consume leading digits until the partial value reaches the divisor, so the
    // quotient starts with a non-zero digit. The value check above guarantees this ends
    // inside the text; the bound is kept anyway.
    Wide t = static_cast<Wide>(number[0] - '0');
    size_t pos = 1;
    while (t < d && pos < number.size())
        t = t * 10 + static_cast<Wide>(number[pos++] - '0');
    std::string answer;
    for (;;) {
        answer.push_back(static_cast<char>('0' + static_cast<int>(t / d)));
        if (pos >= number.size()) break;
        t = (t % d) * 10 + static_cast<Wide>(number[pos++] - '0');
    }
    return answer;
}

std::string RewardCalculateData::DivideValue(const std::string& number, int64_t divisor) {
    return TryDivideValue(number, divisor).value_or("0");
}

std::optional<bool> RewardCalculateData::TryGreateNumberCheck(const std::string& A, const std::string& B) {
    if (!IsDigitText(A) || !IsDigitText(B)) return std::nullopt;
    // The length decides first, so leading zeros count as digits.
    if (A.size() != B.size()) return A.size() > B.size();
    for (size_t i = 0; i < A.size(); ++i)
        if (A[i] != B[i]) return A[i] > B[i];
    return true;
}

bool RewardCalculateData::GreateNumberCheck(const std::string& A, const std::string& B) {
    return TryGreateNumberCheck(A, B).value_or(false);
}

std::optional<std::string> RewardCalculateData::TryConvertedCurrency(const std::string& s) {
    if (!IsDigitText(s) || s.size() > MaxDigits) return std::nullopt;
    const size_t n = s.size();
    if (n <= 3) return s;
    const size_t g = (n - 1) / 3; // 1 .. 31 within the ceiling
    const size_t h = n % 3 == 0 ? 3 : n % 3;
    std::string out = s.substr(0, h);
    out.push_back('.');
    out.push_back(s[h]);
    out.append(currencySuffix[g - 1]);
    return out;
}

std::string RewardCalculateData::ConvertedCurrency(const std::string& s) {
    return TryConvertedCurrency(s).value_or(s);
}

} // namespace game
