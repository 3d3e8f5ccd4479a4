/*
 * Turns comma-separated text into changes to a LocalAdSettings. ParseLocalAdSettings cuts the text
 * into items and handles "on" and "off" itself, while ApplyOne checks and stores the key=value
 * pairs. Faults travel back as text, with "" for success, and the first one ends the parse. Items
 * apply from left to right, so a repeated key keeps its last value.
 */
#include "services/ads/LocalAdSettings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace services::ads {

namespace {

// Strips spaces and tabs only, so a line break stays in the item. The result is a view into the
// caller's text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A finite decimal number in [min, max], the whole text.
bool ReadNumber(std::string_view text, double min, double max, float& out) {
    // strtod needs a terminated string, which a view into the middle of a longer text is not.
    const std::string copy(text);
    if (copy.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // The end check refuses trailing text such as "5s", and isfinite refuses "nan" and "inf",
    // which strtod accepts. `out` is written only after every check passes.
    if (end != copy.c_str() + copy.size() || !std::isfinite(value) || value < min || value > max) return false;
    out = float(value);
    return true;
}

std::string ApplyOne(std::string_view key, std::string_view value, LocalAdSettings& s) {
    auto bad = [&](const char* expected) {
        return "ads: " + std::string(key) + "=" + std::string(value) + ": expected " + expected;
    };
    if (key == "fill") return ReadNumber(value, 0, 1, s.fillRate) ? "" : bad("a number from 0 to 1");
    if (key == "load") return ReadNumber(value, 0, 600, s.loadSeconds) ? "" : bad("seconds from 0 to 600");
    if (key == "close") return ReadNumber(value, 0, 600, s.closeSeconds) ? "" : bad("seconds from 0 to 600");
    if (key == "reward") return ReadNumber(value, 0, 600, s.rewardSeconds) ? "" : bad("seconds from 0 to 600");
    if (key == "refresh")
        return ReadNumber(value, 0, 600, s.bannerRefreshSeconds) ? "" : bad("seconds from 0 to 600");
    if (key == "fail") {
        if (value == "none") {
            s.loadError.reset();
            return "";
        }
        auto code = ErrorCodeFromName(value);
        if (!code) return bad("an error code name (NoFill, NetworkTimeout, ...) or none");
        s.loadError = code;
        return "";
    }
    if (key == "displayfail") {
        if (value != "0" && value != "1") return bad("0 or 1");
        s.displayFailure = value == "1";
        return "";
    }
    if (key == "seed") {
        uint64_t seed = 0;
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
        // Reading into an unsigned type refuses "-1", a value too large for 64 bits sets `ec`, and
        // "12x" stops before the end.
        if (ec != std::errc{} || p != value.data() + value.size()) return bad("a whole number");
        s.seed = seed;
        return "";
    }
    return "ads: unknown setting '" + std::string(key) + "'";
}

} // namespace

std::string ParseLocalAdSettings(std::string_view text, LocalAdSettings& settings) {
    // Work happens on a copy, so a fault in a later item leaves the caller's settings as they
    // were.
    LocalAdSettings result = settings;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view item = Trim(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        // Empty items are skipped, so a doubled or trailing comma is no fault.
        if (item.empty()) continue;
        if (item == "off" || item == "on") {
            result.enabled = item == "on";
            continue;
        }
        const size_t eq = item.find('=');
        if (eq == std::string_view::npos) return "ads: '" + std::string(item) + "' is not key=value";
        if (std::string error = ApplyOne(Trim(item.substr(0, eq)), Trim(item.substr(eq + 1)), result);
            !error.empty())
            return error;
    }
    settings = result;
    return "";
}

} // namespace services::ads
