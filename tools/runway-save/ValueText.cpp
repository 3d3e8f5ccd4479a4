/*
 * Converts between command-line text and typed values. The parsers are strict: they return nullopt
 * unless the whole text is a value of the type, so a caller can refuse it before storing anything.
 * Lists and colours are split at commas, and each part is trimmed and given to the scalar parser.
 */
#include "ValueText.h"

#include <charconv>

namespace savetool {

namespace {

template <class T>
std::optional<T> ParseWhole(const std::string& text) {
    T v{};
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // Comparing p with end refuses trailing characters, as in "12x", and ec catches a number too
    // large for T. from_chars skips no leading space and takes no "+", so those fail too.
    if (text.empty() || ec != std::errc{} || p != end) return std::nullopt;
    return v;
}

// Gives one part more than there are commas and keeps empty ones: "1,,2" becomes "1", "" and "2".
// The number parsers then refuse the empty part, so a stray or trailing comma is an error.
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    // Both positions are inclusive, hence the + 1: for " 7 " both are 1 and the length is 1.
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

} // namespace

std::optional<int32_t> ParseInt(const std::string& text) { return ParseWhole<int32_t>(text); }
std::optional<int64_t> ParseLong(const std::string& text) { return ParseWhole<int64_t>(text); }

std::optional<bool> ParseBool(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

std::optional<float> ParseFloat(const std::string& text) {
    float v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // A value beyond the range of float, such as 1e39, is refused here and not turned into
    // infinity.
    if (text.empty() || ec != std::errc{} || p != end) return std::nullopt;
    return v;
}

std::string FormatFloat(float value) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating zero, so the string is built up to the returned end.
    return std::string(buf, p);
}

std::optional<engine::Color> ParseColor(const std::string& text) {
    const auto parts = SplitCommas(text);
    if (parts.size() != 4) return std::nullopt;
    float c[4];
    for (int i = 0; i < 4; ++i) {
        auto v = ParseFloat(Trim(parts[size_t(i)]));
        if (!v) return std::nullopt;
        c[i] = *v;
    }
    return engine::Color{c[0], c[1], c[2], c[3]};
}

std::string FormatColor(const engine::Color& value) {
    return FormatFloat(value.r) + "," + FormatFloat(value.g) + "," + FormatFloat(value.b) + "," + FormatFloat(value.a);
}

std::optional<std::vector<int32_t>> ParseIntArray(const std::string& text) {
    std::vector<int32_t> values;
    // Needed because SplitCommas turns empty text into one empty part, which ParseInt would
    // refuse.
    if (Trim(text).empty()) return values;
    for (const std::string& part : SplitCommas(text)) {
        auto v = ParseInt(Trim(part));
        if (!v) return std::nullopt;
        values.push_back(*v);
    }
    return values;
}

std::string FormatIntArray(const std::vector<int32_t>& value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(value[i]);
    }
    return out;
}

std::optional<engine::DateTime> ParseLocalDateTime(const std::string& text, const engine::IClock& clock) {
    if (text == "now") return clock.Now();
    engine::DateTime out;
    if (!engine::DateTime::ParseIso(text, out, engine::DateTimeKind::Local)) return std::nullopt;
    return out;
}

std::string FormatLocalDateTime(const engine::DateTime& value, const engine::IClock& clock) {
    // Only a value marked Utc is converted; any other kind is printed with its time unchanged.
    return (value.kind == engine::DateTimeKind::Utc ? clock.ToLocal(value) : value).ToIsoString();
}

} // namespace savetool
