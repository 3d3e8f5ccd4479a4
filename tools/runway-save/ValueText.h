#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/services/DateTime.h"

// How the save inspector writes typed values on the command line and reads them back.
namespace savetool {

// Decimal, with an optional leading "-", nothing else.
std::optional<int32_t> ParseInt(const std::string& text);
std::optional<int64_t> ParseLong(const std::string& text);
// "true" or "false".
std::optional<bool> ParseBool(const std::string& text);
// Any decimal or exponent form, "inf" and "nan"; the nearest float.
std::optional<float> ParseFloat(const std::string& text);
// The shortest decimal that reads back to the same float.
std::string FormatFloat(float value);
// "r,g,b,a", each a float.
std::optional<engine::Color> ParseColor(const std::string& text);
std::string FormatColor(const engine::Color& value);
// Comma-separated decimal ints; the empty text is the empty array.
std::optional<std::vector<int32_t>> ParseIntArray(const std::string& text);
std::string FormatIntArray(const std::vector<int32_t>& value);
// "YYYY-MM-DDTHH:MM:SS" with an optional fraction of 1 to 7 digits, as local time; or
// "now".
std::optional<engine::DateTime> ParseLocalDateTime(const std::string& text, const engine::IClock& clock);
// Local time with exactly 7 fraction digits (a UTC value is shown in local time).
std::string FormatLocalDateTime(const engine::DateTime& value, const engine::IClock& clock);

} // namespace savetool
