#include "fuzz/targets/FuzzTargets.h"
#include "game/economy/CurrencyManagerScript.h"
#include "game/economy/RewardCalculateData.h"
#include "game/economy/RewardSplit.h"

#include <charconv>
#include <limits>

namespace runway::fuzz {

namespace {
using game::RewardCalculateData;
using Calc = RewardCalculateData;

// The wallet's reading, written out: an optional "-", then one or more digits, the whole
// text, within int32.
std::optional<int32_t> ReferenceAmount(const std::string& s) {
    size_t i = s.starts_with('-') ? 1 : 0;
    if (i == s.size()) return std::nullopt;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        v = v * 10 + (s[i] - '0');
        if (v > int64_t(std::numeric_limits<int32_t>::max()) + 1) return std::nullopt;
    }
    if (s.starts_with('-')) v = -v;
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(v);
}

bool Canonical(const std::string& s) {
    return !s.empty() && Calc::IsDigitText(s) && (s == "0" || s[0] != '0');
}
} // namespace

std::string DigitText(Input data) {
    const std::string_view all = Text(data);
    const size_t cut = all.find('\n');
    // Long enough to pass the 96-digit ceiling, short enough that a product stays quick.
    std::string a(all.substr(0, std::min<size_t>(cut, 300)));
    std::string b(cut == std::string_view::npos ? "" : all.substr(cut + 1, 300));

    if (game::CurrencyManagerScript::ParseAmount(a) != ReferenceAmount(a))
        return "the wallet misreads an amount";

    const std::string sum = Calc::AddCurrency(a, b);
    if (!Canonical(sum) || sum.size() > Calc::MaxDigits) return "a sum that is not a canonical amount";
    const std::string difference = Calc::SubtractCurrency(a, b);
    if (!Canonical(difference)) return "a difference that is not a canonical amount";
    Calc::ConvertedCurrency(a);
    Calc::Reverse(a);

    const game::RewardSplit split = game::RewardSplit::Split(a);
    if (split.iconCount < 0 || split.iconCount > game::RewardSplit::MaxIcons)
        return "split into too many icons";

    const bool digits = Calc::IsDigitText(a) && Calc::IsDigitText(b);
    if (!digits) {
        // Rejected, never read as something else.
        if (Calc::TryMultiply(a, b) || Calc::TryGreateNumberCheck(a, b))
            return "a non-digit text was accepted";
        return "";
    }
    const std::string ca = Calc::RemoveUnnecessaryZero(a), cb = Calc::RemoveUnnecessaryZero(b);
    if (ca.size() < Calc::MaxDigits && cb.size() < Calc::MaxDigits && Calc::TrySubtractCurrency(sum, b) != ca)
        return "(a + b) - b is not a";
    if (Calc::GreateNumberCheck(ca, cb) != Calc::TrySubtractCurrency(ca, cb).has_value())
        return "comparison disagrees with subtraction";

    const auto product = Calc::TryMultiply(a, b);
    if (!product || product != Calc::TryMultiply(b, a)) return "multiplication is not commutative";

    if (!a.empty() && ca.size() <= Calc::MaxDigits) {
        const std::string display = Calc::ConvertedCurrency(a);
        if (display.empty()) return "an amount shows as nothing";
        // The reward split pays out the whole amount.
        const std::string paid =
            Calc::AddCurrency(Calc::multiply(split.share, std::to_string(split.iconCount)), split.remainder);
        if (paid != ca) return "the split does not add up to the amount";
    }

    // Division by the second text read as a divisor.
    int64_t divisor = 0;
    const auto [end, ec] = std::from_chars(b.data(), b.data() + b.size(), divisor);
    if (ec == std::errc() && end == b.data() + b.size() && divisor >= 1 && !a.empty()) {
        const std::string d = std::to_string(divisor);
        if (auto q = Calc::TryDivideValue(a, divisor)) {
            // a = q * d + r with 0 <= r < d (no sum here: a sum stops at 96 digits, a quotient need not)
            const auto r = Calc::TrySubtractCurrency(ca, Calc::multiply(*q, d));
            if (!r || Calc::GreateNumberCheck(*r, d)) return "the quotient is not the truncated one";
        } else if (Calc::GreateNumberCheck(ca, Calc::RemoveUnnecessaryZero(d))) {
            return "a division within the limits has no answer";
        }
    }
    return "";
}

} // namespace runway::fuzz
