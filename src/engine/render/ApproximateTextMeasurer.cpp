#include "engine/render/DrawList.h"

#include <string_view>
#include <vector>

namespace engine {

namespace {

// Code points of a UTF-8 text (continuation bytes do not count).
size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Lines of one paragraph (no '\n' inside) when wrapped to `maxChars` per line.
size_t WrapParagraph(std::string_view paragraph, size_t maxChars, size_t& widestChars) {
    size_t lines = 1, lineChars = 0;
    size_t pos = 0;
    while (pos <= paragraph.size()) {
        size_t end = paragraph.find(' ', pos);
        if (end == std::string_view::npos) end = paragraph.size();
        size_t word = CodePoints(paragraph.substr(pos, end - pos));
        // Place the word: on this line when it fits after a space, else on new lines.
        const size_t needed = lineChars == 0 ? word : lineChars + 1 + word;
        if (needed <= maxChars) {
            lineChars = needed;
        } else {
            if (lineChars > 0) {
                widestChars = std::max(widestChars, lineChars);
                ++lines;
                lineChars = 0;
            }
            while (word > maxChars) { // a word wider than the line breaks between characters
                widestChars = std::max(widestChars, maxChars);
                ++lines;
                word -= maxChars;
            }
            lineChars = word;
        }
        pos = end + 1;
    }
    widestChars = std::max(widestChars, lineChars);
    return lines;
}

} // namespace

Vec2 ApproximateTextMeasurer::Measure(const std::string& text, float fontSize, float wrapWidth, bool bold) {
    if (text.empty()) return {0, 0};
    const float glyph = fontSize * (bold ? BoldGlyphWidthEm : GlyphWidthEm);
    const bool wrapping = wrapWidth > 0 && glyph > 0;
    // At least one character a line, so a very narrow box still terminates.
    const size_t maxChars = wrapping ? std::max<size_t>(1, size_t(wrapWidth / glyph + 1e-4f)) : 0;

    size_t lines = 0, widest = 0;
    std::string_view rest(text);
    while (true) {
        const size_t nl = rest.find('\n');
        const std::string_view paragraph = rest.substr(0, nl);
        if (wrapping) {
            lines += WrapParagraph(paragraph, maxChars, widest);
        } else {
            ++lines;
            widest = std::max(widest, CodePoints(paragraph));
        }
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
    return {float(widest) * glyph, float(lines) * fontSize * LineHeightEm};
}

} // namespace engine
