#pragma once
#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// The one way every content file under assets/data/ is read: catalogue, levels, calendar,
// wheel, tasks, vote, store, notifications, advertisement settings and any file to come.
// A fault never throws out of here and never crashes the caller: it is one message naming
// the file and the field ("levels.json: Levels[3].ScoreRequired: expected ...").
namespace game::content {

using Json = nlohmann::ordered_json; // keeps the file's order, so the first fault is the first in the file

struct ParseResult {
    bool ok = false;
    std::string error; // "<label>: not valid JSON (...)" and the like; empty when ok
    Json value;
};

// How deep arrays and objects may nest; content files need a handful of levels.
inline constexpr int MaxNesting = 64;

// Parses one file's text. Refused: text that is not JSON, nesting deeper than MaxNesting,
// a number outside the range of a double, a key given twice in one object. The message
// names the label, and the line and column or the field path of the fault:
//   "levels.json: not valid JSON (parse error at line 2, column 7: ...)"
//   "levels.json: nested deeper than 64 levels at line 1, column 65"
//   "levels.json: Levels[3].WinReward: given twice in one object (each field may appear once)"
// Never throws, whatever the text.
ParseResult ParseContent(std::string_view text, const std::string& label);
// Reads `file` and parses it; a file that cannot be read is a fault naming it.
ParseResult ReadContentFile(const std::filesystem::path& file, const std::string& label);

// Reads the fields of one parsed file, keeping only the first fault; after a fault every
// read returns its fallback, so a loader can go on without a check at each step.
// Paths are the dotted field paths shown in messages ("Levels[3].WinReward").
class FieldReader {
public:
    explicit FieldReader(std::string label) : m_label(std::move(label)) {}

    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }
    const std::string& Label() const { return m_label; }
    void Fail(const std::string& path, const std::string& what);

    static std::string Join(const std::string& path, std::string_view field);
    static std::string Index(const std::string& path, size_t i);

    // Faults the first field of `obj` not in `known` (a misspelt name never falls back silently).
    void OnlyFields(const Json& obj, const std::string& path, std::initializer_list<std::string_view> known);
    // The field, or null (a fault when `required`).
    const Json* Field(const Json& obj, const std::string& path, std::string_view name, bool required);

    bool Bool(const Json& obj, const std::string& path, std::string_view name, bool fallback,
              bool required = false);
    int32_t Int(const Json& obj, const std::string& path, std::string_view name, int32_t fallback,
                bool required = false, int64_t min = std::numeric_limits<int32_t>::min(),
                int64_t max = std::numeric_limits<int32_t>::max());
    // A finite number in [min, max]. Int and Float never return more than their type holds,
    // whatever bounds are asked for.
    float Float(const Json& obj, const std::string& path, std::string_view name, float fallback,
                bool required = false, double min = -1e6, double max = 1e6);
    // A list of exactly `count` finite numbers, each in [min, max], into `out`; false (and
    // `out` untouched) when missing or faulty. The fault names the element ("SpriteScale[1]").
    bool Numbers(const Json& obj, const std::string& path, std::string_view name, float* out, size_t count,
                 bool required = false, double min = -1e6, double max = 1e6);
    // [x, y, z] and [x, y] through Numbers.
    engine::Vec3 Vec3(const Json& obj, const std::string& path, std::string_view name, engine::Vec3 fallback,
                      bool required = false, double min = -1e6, double max = 1e6);
    engine::Vec2 Vec2(const Json& obj, const std::string& path, std::string_view name, engine::Vec2 fallback,
                      bool required = false, double min = -1e6, double max = 1e6);
    // A text that must be one of `choices`; its position in the list, or `fallback`.
    int Choice(const Json& obj, const std::string& path, std::string_view name,
               std::initializer_list<std::string_view> choices, int fallback, bool required = false);
    std::string Text(const Json& obj, const std::string& path, std::string_view name, bool required = false);
    // The array field, or null (a fault when missing and required, or not an array).
    const Json* Array(const Json& obj, const std::string& path, std::string_view name, bool required = true);
    // The object field, or null (a fault when missing and required, or not an object).
    const Json* Object(const Json& obj, const std::string& path, std::string_view name, bool required = true);
    // Faults unless `value` is an object; `what` names it in the message ("a level {...}").
    bool ExpectObject(const Json& value, const std::string& path, std::string_view what);

private:
    std::string m_label;
    std::string m_error;
};

} // namespace game::content
