/*
 * Finds an SVG's display size and the features that will not draw properly, using plain text
 * search instead of an XML parser. Parse takes the opening tags from Tags, reads their values
 * through Attribute, and passes these to the small checks for lengths, gradient fractions and
 * colours. The tags are views into the caller's text, so that text must outlive them. Missing or
 * malformed values become empty strings or zeros rather than errors.
 */
#include "platform/sdl2/SvgInfo.h"

#include <cctype>
#include <cstdlib>
#include <set>

namespace platform {

namespace {

// The value of attribute `name` inside one tag's text, "" when absent.
std::string Attribute(std::string_view tag, std::string_view name) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        // The name must follow whitespace, so that looking for "width" does not stop at
        // "stroke-width".
        const bool startsWord = pos > 0 && (std::isspace(static_cast<unsigned char>(tag[pos - 1])));
        size_t p = pos + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p])))
            ++p;
        if (startsWord && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p])))
                ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                const char quote = tag[p];
                // The value ends at the same kind of quote that opened it, so the other kind may
                // appear inside.
                const size_t end = tag.find(quote, p + 1);
                if (end != std::string_view::npos) return std::string(tag.substr(p + 1, end - p - 1));
            }
        }
        // This hit was part of another name or had no quoted value, so the search goes on behind
        // it.
        pos += name.size();
    }
    return "";
}

// A length in user units; 0 for percentages, other units or garbage.
float Length(const std::string& text) {
    if (text.empty()) return 0;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // Whatever strtof left over is the unit: "12px" gives 12, while "50%" leaves "%" and gives 0.
    std::string_view unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back())))
        unit.remove_suffix(1);
    return (unit.empty() || unit == "px") && v > 0 ? v : 0;
}

// Every tag opening `<name` (name followed by a space, '>' or '/').
std::vector<std::string_view> Tags(std::string_view svg, std::string_view name) {
    std::vector<std::string_view> out;
    std::string open(1, '<');
    open.append(name);
    size_t pos = 0;
    while ((pos = svg.find(open, pos)) != std::string_view::npos) {
        const size_t after = pos + open.size();
        // The character after the name must end it, otherwise "<use" would also match a longer
        // element name that begins the same way.
        if (after < svg.size() && (std::isspace(static_cast<unsigned char>(svg[after])) ||
                                   svg[after] == '>' || svg[after] == '/')) {
            // A tag that is never closed runs to the end of the text.
            const size_t end = svg.find('>', after);
            out.push_back(svg.substr(pos, (end == std::string_view::npos ? svg.size() : end) - pos));
        }
        pos = after;
    }
    return out;
}

// True for a bare number above 0 and up to 1: "0.5" passes, while "50%", "0", "20" and an empty
// value do not.
bool UnitlessFraction(const std::string& v) {
    if (v.empty() || v.find('%') != std::string::npos) return false;
    char* end = nullptr;
    const float f = std::strtof(v.c_str(), &end);
    return end != v.c_str() && *end == '\0' && f > 0 && f <= 1;
}

// A colour the rasteriser reads: hex, rgb(), none, or one of its few names.
bool ColorSupported(std::string v) {
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back())))
        v.pop_back();
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front())))
        v.erase(v.begin());
    // An empty value passes, and so does url(), which refers to a paint such as a gradient. The
    // bracket in "rgb(" matters: "rgba(" does not match it and falls through to the name list.
    if (v.empty() || v[0] == '#' || v.rfind("rgb(", 0) == 0 || v.rfind("url(", 0) == 0) return true;
    static const std::set<std::string> known = {"none",  "transparent", "currentColor", "inherit", "red",
                                                "green", "blue",        "yellow",       "cyan",    "magenta",
                                                "black", "grey",        "gray",         "white"};
    return known.contains(v);
}

} // namespace

SvgInfo SvgInfo::Parse(std::string_view svg) {
    SvgInfo info;
    const auto roots = Tags(svg, "svg");
    info.hasRoot = !roots.empty();
    if (info.hasRoot) {
        const std::string_view root = roots.front();
        info.size = {Length(Attribute(root, "width")), Length(Attribute(root, "height"))};
        // One unreadable side, such as a width of "100%", is enough to take both sides from the
        // viewBox.
        if (info.size.x <= 0 || info.size.y <= 0) {
            const std::string box = Attribute(root, "viewBox");
            // A viewBox holds min-x, min-y, width and height, so "0 0 64 32" gives the size 64 x
            // 32 from the last two.
            float v[4] = {0, 0, 0, 0};
            const char* p = box.c_str();
            for (float& f : v) {
                char* end = nullptr;
                f = std::strtof(p, &end);
                // Nothing numeric is left, so the remaining entries stay 0 and the size check
                // below rejects the box.
                if (end == p) break;
                p = end;
                while (*p == ',' || std::isspace(static_cast<unsigned char>(*p)))
                    ++p;
            }
            info.size = v[2] > 0 && v[3] > 0 ? engine::Vec2{v[2], v[3]} : engine::Vec2{0, 0};
        }
    }
    // The root is in this list too, hence more than one.
    if (roots.size() > 1) info.unsupported.push_back("a nested <svg> is not drawn");
    for (const char* element : {"text", "use", "clipPath", "mask", "filter", "image"})
        if (!Tags(svg, element).empty())
            info.unsupported.push_back(std::string(1, '<').append(element).append("> is not drawn"));

    bool flatGradient = false;
    for (const char* element : {"linearGradient", "radialGradient"}) {
        for (std::string_view tag : Tags(svg, element)) {
            // In user space the coordinates are positions in the drawing, so a value such as 0.5
            // is no fraction of the shape there.
            if (Attribute(tag, "gradientUnits") == "userSpaceOnUse") continue;
            for (const char* a : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"})
                flatGradient = flatGradient || UnitlessFraction(Attribute(tag, a));
        }
    }
    if (flatGradient)
        info.unsupported.push_back(
            "a gradient with unitless 0..1 coordinates renders flat (use percentages)");

    bool badColor = false;
    for (const char* a : {"fill", "stroke", "stop-color"}) {
        size_t pos = 0;
        const std::string key = std::string(a).append("=\"");
        while ((pos = svg.find(key, pos)) != std::string_view::npos) {
            // Looked up before pos moves past the key, as it needs the character in front of the
            // name.
            const bool startsWord = pos > 0 && std::isspace(static_cast<unsigned char>(svg[pos - 1]));
            pos += key.size();
            const size_t end = svg.find('"', pos);
            if (end == std::string_view::npos) break;
            // Only a flag is set, so many bad colours still give a single message.
            if (startsWord && !ColorSupported(std::string(svg.substr(pos, end - pos)))) badColor = true;
        }
    }
    if (badColor)
        info.unsupported.push_back(
            "a colour other than hex or rgb() (rgba(), hsl(), most names) is not read");
    return info;
}

} // namespace platform
