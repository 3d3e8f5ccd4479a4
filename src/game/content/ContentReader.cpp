/*
 * Parses JSON text into a document and reads typed fields out of it, reporting one fault as a
 * message with label and path. ReadContentFile passes a file's bytes to ParseContent, where
 * BoundedBuilder assembles the document from parser events. FieldReader then works on the finished
 * document. Its typed readers go through Field, which gives null once a fault is recorded, so a
 * caller can read a whole record and ask for the error once at the end.
 */
#include "game/content/ContentReader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <unordered_set>
#include <vector>

namespace game::content {

namespace {

// "line 3, column 14" for a byte offset, counted as the JSON library counts them.
std::string Where(std::string_view text, size_t offset) {
    // An offset past the end is cut back to the text's length, which keeps the loop inside the
    // text.
    offset = std::min(offset, text.size());
    size_t line = 1, column = 0;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 0;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The byte offset of the bracket that opens level `depth` first (strings skipped), for
// the message of a file nested too deep.
size_t OffsetOfDepth(std::string_view text, int depth) {
    int level = 0;
    bool inString = false, escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // An escaped character never ends the string, so the quote in \" does not make the
            // brackets after it count.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++level == depth) return i + 1;
        } else if (c == ']' || c == '}') {
            --level;
        }
    }
    return text.size();
}

// Builds the document from the parser's events. The library's own builder takes the last
// of two equal keys and has no depth limit; this one refuses both. The parser itself keeps
// its nesting on the heap, so a file of a million "[" reaches the depth check here without
// recursion.
class BoundedBuilder {
public:
    // Keeps references to the root and the label and a view of the text, so all three must outlive
    // the builder.
    BoundedBuilder(Json& root, std::string_view text, const std::string& label)
        : m_root(root), m_text(text), m_label(label) {}

    const std::string& Error() const { return m_error; }

    // The parser goes on while a handler returns true and stops at the first false. Plain values
    // cannot be refused here, so they all end in Put.
    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool v) { return Put(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return Put(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Put(Json(v)); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Put(Json(v)); }
    bool string(Json::string_t& v) { return Put(Json(std::move(v))); }
    // Required by the parser's event interface, though JSON text has no binary values.
    bool binary(Json::binary_t&) { return Fail("", "binary values are not JSON text"); }

    bool start_object(size_t) { return Open(Json::object()); }
    bool start_array(size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& k) {
        Level& level = m_levels.back();
        // The set takes a copy of the key, which leaves k intact for the message and for the move
        // below. The path leads through the enclosing levels, so a second "size" in a sprite is
        // reported as "sprites.ui/panel.size".
        if (!level.keys.insert(k).second)
            return Fail(FieldReader::Join(PathOf(m_levels.size() - 1), k),
                        "given twice in one object (each field may appear once)");
        level.key = std::move(k);
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception& e) {
        // The library's text after its "[json.exception...] " tag; a parse error already
        // names line and column, a number overflow does not.
        std::string what = e.what();
        // Cuts at the first "] " only, so brackets later in the library's text stay in the
        // message.
        if (auto cut = what.find("] "); cut != std::string::npos) what = what.substr(cut + 2);
        if (e.id == 406) what += " at " + Where(m_text, position) + ": out of the range of a number";
        m_error = m_label + ": not valid JSON (" + what + ")";
        return false;
    }

private:
    // One container that is still open. The value pointer leads into the parent's storage and
    // stays valid because the parent gets no new entry until this level is closed.
    struct Level {
        Json* value = nullptr;
        size_t count = 0;                     // arrays: elements so far
        std::string key;                      // objects: the key being read
        std::unordered_set<std::string> keys; // objects: the keys seen
    };

    // Needs no check for an earlier error, because the false it returns ends the parse.
    bool Fail(const std::string& path, const std::string& what) {
        m_error = m_label + ": " + (path.empty() ? "" : path + ": ") + what;
        return false;
    }

    // The field path of the value read at level `upTo` ("CategoryData[2].CategoryItem").
    std::string PathOf(size_t upTo) const {
        std::string path;
        // An array's count already includes the element being read, since Place counts a container
        // before Open enters it. The current index is therefore count - 1: while the third element
        // is read, count is 3 and the path says [2].
        for (size_t i = 0; i < upTo; ++i) {
            const Level& l = m_levels[i];
            path =
                l.value->is_object() ? FieldReader::Join(path, l.key) : FieldReader::Index(path, l.count - 1);
        }
        return path;
    }

    // Stores a value in the innermost open container, or as the root when none is open, and
    // returns where it now lives so that Open can fill it in place.
    Json* Place(Json&& v) {
        if (m_levels.empty()) {
            m_root = std::move(v);
            return &m_root;
        }
        Level& level = m_levels.back();
        if (level.value->is_array()) {
            auto& array = level.value->get_ref<Json::array_t&>();
            array.push_back(std::move(v));
            ++level.count;
            return &array.back();
        }
        // key() has refused a repeated key, so the entry is new: appended without the
        // ordered map's search through every earlier key.
        auto& object = level.value->get_ref<Json::object_t&>();
        // The cast depends on the object type being derived from a vector of pairs with const
        // keys. A Json type with another kind of object would not fit here.
        auto& entries = static_cast<std::vector<std::pair<const std::string, Json>>&>(object);
        // The key is copied rather than moved, because PathOf still needs it to name faults inside
        // this value.
        entries.emplace_back(level.key, std::move(v));
        return &entries.back().second;
    }

    bool Put(Json&& v) {
        Place(std::move(v));
        return true;
    }

    bool Open(Json&& container) {
        // Checked before anything is placed: MaxNesting containers may be open at once and the
        // next one is refused. The text is scanned again for the position only in this case, and
        // the bracket found is the refused one, as parsing stops at the first.
        if (m_levels.size() >= size_t(MaxNesting))
            return Fail("", "nested deeper than " + std::to_string(MaxNesting) + " levels at " +
                                Where(m_text, OffsetOfDepth(m_text, MaxNesting + 1)));
        Json* placed = Place(std::move(container));
        m_levels.push_back(Level{placed, 0, {}, {}});
        return true;
    }

    bool Close() {
        // The parser reports an end only for a container it has started, so a level is there to
        // remove.
        m_levels.pop_back();
        return true;
    }

    Json& m_root;
    std::string_view m_text;
    const std::string& m_label;
    std::vector<Level> m_levels;
    std::string m_error;
};

} // namespace

// The builder writes straight into result.value. Empty text, or anything but white space after the
// document, counts as a fault as well.
ParseResult ParseContent(std::string_view text, const std::string& label) {
    ParseResult result;
    try {
        BoundedBuilder builder(result.value, text, label);
        result.ok = Json::sax_parse(text.begin(), text.end(), &builder);
        if (!result.ok) {
            result.error = builder.Error().empty() ? label + ": not valid JSON" : builder.Error();
            // A fault halfway leaves a partly built document, which is dropped so that a failed
            // result carries no data.
            result.value = Json();
        }
    } catch (const std::exception& e) {
        // Nothing the library throws (running out of memory included) may reach the game.
        result = ParseResult{};
        result.error = label + ": cannot be read (" + e.what() + ")";
    }
    return result;
}

ParseResult ReadContentFile(const std::filesystem::path& file, const std::string& label) {
    std::error_code ec;
    std::ifstream in;
    // The regular-file test keeps a directory from being opened as a stream, and the error code
    // keeps a failed lookup from throwing. A missing file thus ends in the message below.
    if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
    if (!in.is_open()) {
        ParseResult result;
        result.error = label + ": cannot be read (" + file.string() + ")";
        return result;
    }
    std::ostringstream ss;
    // The file was opened in binary mode, so line ends are not translated and the positions in
    // messages match its bytes. An empty file gives empty text, which ParseContent reports.
    ss << in.rdbuf();
    return ParseContent(ss.str(), label);
}

// Only the first fault is kept, so later ones that may merely follow from it do not hide the
// cause. An empty path stands for the document itself and is left out of the message.
void FieldReader::Fail(const std::string& path, const std::string& what) {
    if (m_error.empty()) m_error = m_label + ": " + (path.empty() ? "" : path + ": ") + what;
}

// The root has an empty path, so its fields get no leading dot: "sprites" at the root, then
// "sprites.ui/panel" one level down.
std::string FieldReader::Join(const std::string& path, std::string_view field) {
    return path.empty() ? std::string(field) : path + "." + std::string(field);
}

std::string FieldReader::Index(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// Catches a misspelled optional field, which would otherwise go unnoticed and read as its
// fallback. A value that is not an object is passed over here and left to ExpectObject or Field to
// report.
void FieldReader::OnlyFields(const Json& obj, const std::string& path,
                             std::initializer_list<std::string_view> known) {
    if (!obj.is_object()) return;
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (std::find(known.begin(), known.end(), it.key()) == known.end()) {
            Fail(Join(path, it.key()), "unknown field");
            return;
        }
}

// Null means either an absent optional field or a recorded fault, and callers answer both with
// their fallback. The pointer leads into the document and is valid only while that lives. A field
// written as null is present, so it goes on to the caller's type check and fails there.
const Json* FieldReader::Field(const Json& obj, const std::string& path, std::string_view name,
                               bool required) {
    if (Failed()) return nullptr; // the first fault stands; what follows reads as its fallback
    if (!obj.is_object()) {
        Fail(path, "expected an object {...}");
        return nullptr;
    }
    auto it = obj.find(std::string(name));
    if (it == obj.end()) {
        if (required) Fail(Join(path, name), "missing");
        return nullptr;
    }
    return &*it;
}

bool FieldReader::Bool(const Json& obj, const std::string& path, std::string_view name, bool fallback,
                       bool required) {
    const Json* v = Field(obj, path, name, required);
    if (!v) return fallback;
    // Only the JSON words true and false pass; 0, 1 and "true" are refused.
    if (!v->is_boolean()) {
        Fail(Join(path, name), "expected true or false");
        return fallback;
    }
    return v->get<bool>();
}

int32_t FieldReader::Int(const Json& obj, const std::string& path, std::string_view name, int32_t fallback,
                         bool required, int64_t min, int64_t max) {
    // An int32 field cannot hold more than an int32, whatever range is asked for.
    min = std::max<int64_t>(min, std::numeric_limits<int32_t>::min());
    // The narrowed limits also appear in the message: a request for 0 to 10000000000 is reported
    // as 0 to 2147483647.
    max = std::min<int64_t>(max, std::numeric_limits<int32_t>::max());
    const Json* v = Field(obj, path, name, required);
    if (!v) return fallback;
    // Decided by how the number is written: 5 passes, while 5.0 is stored as a floating-point
    // value and is refused.
    if (!v->is_number_integer()) {
        Fail(Join(path, name), "expected a whole number");
        return fallback;
    }
    // An unsigned value above the int64 limit would turn negative when read as int64:
    // 18446744073709551615 would become -1 and could pass a range that includes -1. It is replaced
    // by the int64 maximum, which always lies above the clamped max.
    const bool huge =
        v->is_number_unsigned() && v->get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max());
    const int64_t n = huge ? std::numeric_limits<int64_t>::max() : v->get<int64_t>();
    if (n < min || n > max) {
        Fail(Join(path, name),
             "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
        return fallback;
    }
    return int32_t(n);
}

namespace {
std::string RangeText(double min, double max) {
    // A stream prints limits briefly, "from 1 to 16384", where std::to_string would add six
    // decimals.
    std::ostringstream range;
    range << "from " << min << " to " << max;
    return range.str();
}
// A float field cannot hold more than a float (converting a larger double is undefined).
void ClampToFloat(double& min, double& max) {
    // Uses lowest(), as min() of a floating-point type is its smallest positive normal value and
    // would shut out zero and negative numbers.
    min = std::max<double>(min, std::numeric_limits<float>::lowest());
    max = std::min<double>(max, std::numeric_limits<float>::max());
}
} // namespace

float FieldReader::Float(const Json& obj, const std::string& path, std::string_view name, float fallback,
                         bool required, double min, double max) {
    ClampToFloat(min, max);
    const Json* v = Field(obj, path, name, required);
    if (!v) return fallback;
    // Whole numbers are accepted too, so 90 and 90.0 read alike.
    if (!v->is_number()) {
        Fail(Join(path, name), "expected a number");
        return fallback;
    }
    const double d = v->get<double>();
    // NaN compares false with both limits, so it needs the isfinite test. The range is checked on
    // the double, before the narrowing in the return.
    if (!std::isfinite(d) || d < min || d > max) {
        Fail(Join(path, name), "expected a number " + RangeText(min, max));
        return fallback;
    }
    return float(d);
}

// Fills out with exactly count numbers and returns true, or returns false and leaves out
// untouched, both for an absent optional field and for a fault.
bool FieldReader::Numbers(const Json& obj, const std::string& path, std::string_view name, float* out,
                          size_t count, bool required, double min, double max) {
    ClampToFloat(min, max);
    const Json* v = Field(obj, path, name, required);
    if (!v) return false;
    const bool shape = v->is_array() && v->size() == count &&
                       std::all_of(v->begin(), v->end(), [](const Json& e) { return e.is_number(); });
    if (!shape) {
        static constexpr const char* Axes[] = {"x", "y", "z", "w"};
        std::string list;
        // Spells out the expected shape: a count of 2 gives "expected two numbers [x, y]". Places
        // after the fourth are shown as n.
        for (size_t i = 0; i < count; ++i)
            list += (i ? ", " : "") + std::string(i < 4 ? Axes[i] : "n");
        static constexpr const char* Counts[] = {"no", "one", "two", "three", "four"};
        Fail(Join(path, name), "expected " + std::string(count <= 4 ? Counts[count] : std::to_string(count)) +
                                   " numbers [" + list + "]");
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        const double d = (*v)[i].get<double>();
        if (!std::isfinite(d) || d < min || d > max) {
            // A range fault names the single element, such as "sprites.ui/panel.size[0]".
            Fail(Index(Join(path, name), i), "expected a number " + RangeText(min, max));
            return false;
        }
    }
    // Copying waits for this second pass so that a bad last element cannot leave out half written.
    for (size_t i = 0; i < count; ++i)
        out[i] = float((*v)[i].get<double>());
    return true;
}

engine::Vec3 FieldReader::Vec3(const Json& obj, const std::string& path, std::string_view name,
                               engine::Vec3 fallback, bool required, double min, double max) {
    // Left uninitialised, since it is read only after Numbers has returned true and filled it.
    float xyz[3];
    if (!Numbers(obj, path, name, xyz, 3, required, min, max)) return fallback;
    return {xyz[0], xyz[1], xyz[2]};
}

engine::Vec2 FieldReader::Vec2(const Json& obj, const std::string& path, std::string_view name,
                               engine::Vec2 fallback, bool required, double min, double max) {
    float xy[2];
    if (!Numbers(obj, path, name, xy, 2, required, min, max)) return fallback;
    return {xy[0], xy[1]};
}

// Returns the position of the matching text in choices, so the order of that list is part of the
// caller's contract. The comparison is exact, including upper and lower case.
int FieldReader::Choice(const Json& obj, const std::string& path, std::string_view name,
                        std::initializer_list<std::string_view> choices, int fallback, bool required) {
    const Json* v = Field(obj, path, name, required);
    if (!v) return fallback;
    if (v->is_string()) {
        const auto& s = v->get_ref<const std::string&>();
        for (size_t i = 0; i < choices.size(); ++i)
            if (s == choices.begin()[i]) return int(i);
    }
    // Reached by a wrong text and by a value that is not a text. Three choices are listed as "a",
    // "b" or "c".
    std::string list;
    for (size_t i = 0; i < choices.size(); ++i)
        list += std::string(i == 0                    ? ""
                            : i + 1 == choices.size() ? " or "
                                                      : ", ") +
                "\"" + std::string(choices.begin()[i]) + "\"";
    Fail(Join(path, name), "expected " + list);
    return fallback;
}

// An absent optional text and one given as "" both read as empty, so a caller cannot tell them
// apart from the result.
std::string FieldReader::Text(const Json& obj, const std::string& path, std::string_view name,
                              bool required) {
    const Json* v = Field(obj, path, name, required);
    if (!v) return {};
    if (!v->is_string()) {
        Fail(Join(path, name), "expected a text");
        return {};
    }
    return v->get<std::string>();
}

// Hands back the list inside the document without checking its elements; that is left to the
// caller.
const Json* FieldReader::Array(const Json& obj, const std::string& path, std::string_view name,
                               bool required) {
    const Json* v = Field(obj, path, name, required);
    if (v && !v->is_array()) {
        Fail(Join(path, name), "expected a list");
        return nullptr;
    }
    return v;
}

// Works like Array, and null again covers both absence and a fault, so the result needs a test
// before use.
const Json* FieldReader::Object(const Json& obj, const std::string& path, std::string_view name,
                                bool required) {
    const Json* v = Field(obj, path, name, required);
    if (v && !v->is_object()) {
        Fail(Join(path, name), "expected an object {...}");
        return nullptr;
    }
    return v;
}

// For a value already at hand, such as the root or an entry met while iterating, where there is no
// field to look up. It judges only this value and returns true for an object even after an earlier
// fault.
bool FieldReader::ExpectObject(const Json& value, const std::string& path, std::string_view what) {
    if (value.is_object()) return true;
    Fail(path, "expected " + std::string(what));
    return false;
}

} // namespace game::content
