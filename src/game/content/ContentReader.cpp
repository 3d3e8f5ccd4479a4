#include "game/content/ContentReader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace game::content {

ParseResult ParseContent(std::string_view text, const std::string& label) {
    ParseResult result;
    try {
        result.value = Json::parse(text.begin(), text.end());
        result.ok = true;
    } catch (const Json::exception& e) {
        // The library's own text after its "[json.exception...] " tag names line and column.
        std::string what = e.what();
        if (auto cut = what.find("] "); cut != std::string::npos) what = what.substr(cut + 2);
        result.error = label + ": not valid JSON (" + what + ")";
    }
    return result;
}

ParseResult ReadContentFile(const std::filesystem::path& file, const std::string& label) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ParseResult result;
        result.error = label + ": cannot be read (" + file.string() + ")";
        return result;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ParseContent(ss.str(), label);
}

void FieldReader::Fail(const std::string& path, const std::string& what) {
    if (m_error.empty()) m_error = m_label + ": " + (path.empty() ? "" : path + ": ") + what;
}

std::string FieldReader::Join(const std::string& path, std::string_view field) {
    return path.empty() ? std::string(field) : path + "." + std::string(field);
}

std::string FieldReader::Index(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

void FieldReader::OnlyFields(const Json& obj, const std::string& path,
                             std::initializer_list<std::string_view> known) {
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (std::find(known.begin(), known.end(), it.key()) == known.end()) {
            Fail(Join(path, it.key()), "unknown field");
            return;
        }
}

const Json* FieldReader::Field(const Json& obj, const std::string& path, std::string_view name,
                               bool required) {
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
    if (!v->is_boolean()) {
        Fail(Join(path, name), "expected true or false");
        return fallback;
    }
    return v->get<bool>();
}

int32_t FieldReader::Int(const Json& obj, const std::string& path, std::string_view name, int32_t fallback,
                         bool required, int64_t min, int64_t max) {
    const Json* v = Field(obj, path, name, required);
    if (!v) return fallback;
    if (!v->is_number_integer()) {
        Fail(Join(path, name), "expected a whole number");
        return fallback;
    }
    const bool huge = v->is_number_unsigned() && v->get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max());
    const int64_t n = huge ? std::numeric_limits<int64_t>::max() : v->get<int64_t>();
    if (n < min || n > max) {
        Fail(Join(path, name),
             "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
        return fallback;
    }
    return int32_t(n);
}

float FieldReader::Float(const Json& obj, const std::string& path, std::string_view name, float fallback,
                         bool required, double min, double max) {
    const Json* v = Field(obj, path, name, required);
    if (!v) return fallback;
    if (!v->is_number()) {
        Fail(Join(path, name), "expected a number");
        return fallback;
    }
    const double d = v->get<double>();
    if (!std::isfinite(d) || d < min || d > max) {
        std::ostringstream range;
        range << "expected a number from " << min << " to " << max;
        Fail(Join(path, name), range.str());
        return fallback;
    }
    return float(d);
}

std::string FieldReader::Text(const Json& obj, const std::string& path, std::string_view name, bool required) {
    const Json* v = Field(obj, path, name, required);
    if (!v) return {};
    if (!v->is_string()) {
        Fail(Join(path, name), "expected a text");
        return {};
    }
    return v->get<std::string>();
}

const Json* FieldReader::Array(const Json& obj, const std::string& path, std::string_view name, bool required) {
    const Json* v = Field(obj, path, name, required);
    if (v && !v->is_array()) {
        Fail(Join(path, name), "expected a list");
        return nullptr;
    }
    return v;
}

const Json* FieldReader::Object(const Json& obj, const std::string& path, std::string_view name,
                                bool required) {
    const Json* v = Field(obj, path, name, required);
    if (v && !v->is_object()) {
        Fail(Join(path, name), "expected an object {...}");
        return nullptr;
    }
    return v;
}

bool FieldReader::ExpectObject(const Json& value, const std::string& path, std::string_view what) {
    if (value.is_object()) return true;
    Fail(path, "expected " + std::string(what));
    return false;
}

} // namespace game::content
