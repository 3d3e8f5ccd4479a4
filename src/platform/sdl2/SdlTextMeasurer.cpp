/*
 * Measures text and breaks it into lines at one reference font size, then scales the result to the
 * size asked for. Layout turns the wrap width into reference units, splits the text at newlines,
 * has BreakParagraph fill the lines word by word, and scales their widths back. String widths and
 * line heights are cached per face, so other font sizes reuse them.
 */
#include "platform/sdl2/SdlTextMeasurer.h"

#include <SDL_ttf.h>

namespace platform {

namespace {
// Byte length of the UTF-8 sequence starting with `lead`.
size_t SequenceLength(unsigned char lead) {
    // The high bits of the lead byte give the length: 0xC3 >> 5 is 0x6, so two bytes.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1; // a stray continuation byte counts on its own
}
} // namespace

float SdlTextMeasurer::RefWidth(std::string_view s, bool bold, bool once) {
    if (s.empty()) return 0;
    auto& cache = m_widths[bold ? 1 : 0];
    const std::string key(s);
    // `once` skips the cache for both lookup and storing, so the trial pieces of a long word do
    // not fill it.
    if (!once)
        if (auto it = cache.find(key); it != cache.end()) return it->second;
    int w = 0, h = 0;
    TTF_Font* font = m_fonts.Get(ReferenceSize, bold);
    if (!font || TTF_SizeUTF8(font, key.c_str(), &w, &h) != 0) w = 0;
    if (!once) {
        if (cache.size() > 50000) cache.clear();
        cache.emplace(key, float(w));
    }
    return float(w);
}

float SdlTextMeasurer::LineHeightEm(bool bold) {
    float& em = m_lineHeightEm[bold ? 1 : 0];
    // Zero or less means not measured yet. The fallback of 1.2 is stored as well, so it stays even
    // if a font opens later.
    if (em <= 0) {
        TTF_Font* font = m_fonts.Get(ReferenceSize, bold);
        em = font ? float(TTF_FontLineSkip(font)) / ReferenceSize : 1.2f;
    }
    return em;
}

void SdlTextMeasurer::BreakParagraph(std::string_view paragraph, float maxRef, bool bold,
                                     std::vector<TextLine>& out) {
    if (maxRef <= 0) {
        out.push_back({std::string(paragraph), RefWidth(paragraph, bold)});
        return;
    }
    // Float noise only: a line fits exactly when its width is the wrap width.
    const float slack = 1e-3f;
    const float space = RefWidth(" ", bold);
    std::string line;
    float lineWidth = 0;
    bool started = false;
    size_t pos = 0;
    // `<=` lets an empty paragraph through once with an empty word, so a blank line still takes up
    // a line.
    while (pos <= paragraph.size()) {
        size_t end = paragraph.find(' ', pos);
        if (end == std::string_view::npos) end = paragraph.size();
        std::string_view word = paragraph.substr(pos, end - pos);
        float width = RefWidth(word, bold);
        pos = end + 1;
        if (started) {
            // With a limit of 80 and a space of 5, words of 40 and 30 share a line (75); a further
            // word of 10 would make 90 and starts the next.
            if (lineWidth + space + width <= maxRef + slack) {
                line.append(" ").append(word);
                lineWidth += space + width;
                continue;
            }
            out.push_back({line, lineWidth});
            started = false;
        }
        // A word wider than the line: as many characters as fit, at least one, a line.
        while (width > maxRef + slack) {
            // Starting from one whole character means each round shortens the word, even when the
            // limit is narrower than a single character.
            size_t cut = SequenceLength(static_cast<unsigned char>(word[0]));
            while (cut < word.size()) {
                const size_t next = cut + SequenceLength(static_cast<unsigned char>(word[cut]));
                if (RefWidth(word.substr(0, next), bold, true) > maxRef + slack) break;
                cut = next;
            }
            // Nothing is left to split off: the rest becomes the current line, even if it is one
            // character too wide for the limit.
            if (cut >= word.size()) break;
            out.push_back({std::string(word.substr(0, cut)), RefWidth(word.substr(0, cut), bold, true)});
            word.remove_prefix(cut);
            width = RefWidth(word, bold, true);
        }
        line.assign(word);
        lineWidth = width;
        started = true;
    }
    if (started) out.push_back({line, lineWidth});
}

TextLayout SdlTextMeasurer::Layout(const std::string& text, float fontSize, float wrapWidth, bool bold) {
    TextLayout layout;
    if (text.empty() || fontSize <= 0 || !m_fonts.IsOpen()) return layout;
    const float toUnits = fontSize / ReferenceSize;
    // At half the reference size, a wrap width of 200 becomes 400 here. Zero stands for no
    // wrapping.
    const float maxRef = wrapWidth > 0 ? wrapWidth / toUnits : 0;
    std::string_view rest(text);
    while (true) {
        const size_t nl = rest.find('\n');
        // Without a newline this takes all the rest. Text ending in a newline gets an empty last
        // line.
        BreakParagraph(rest.substr(0, nl), maxRef, bold, layout.lines);
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
    layout.lineHeight = LineHeightEm(bold) * fontSize;
    float widest = 0;
    for (auto& line : layout.lines) {
        line.width *= toUnits;
        widest = std::max(widest, line.width);
    }
    layout.size = {widest, layout.lineHeight * float(layout.lines.size())};
    return layout;
}

engine::Vec2 SdlTextMeasurer::Measure(const std::string& text, float fontSize, float wrapWidth, bool bold) {
    return Layout(text, fontSize, wrapWidth, bold).size;
}

} // namespace platform
