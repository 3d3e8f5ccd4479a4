#pragma once
#include "engine/render/DrawList.h"
#include "platform/sdl2/SdlFonts.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// One line of a laid-out text; `width` in the units the text was laid out in.
struct TextLine {
    std::string text;
    float width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0; // distance between baselines
    engine::Vec2 size;    // widest line x lines * lineHeight
};

// Measures and breaks text as SDL_ttf draws it with our fonts, so that best fit, wrapping
// and the layout check agree with the pixels. Units are whatever the font size is given
// in (layout units for the engine). Widths come from the font at a reference size and
// scale with the size (see SdlFonts).
//
// Breaking: lines end at '\n'; with a wrap width above 0 a paragraph breaks at spaces,
// and a word wider than the line breaks between characters (at least one a line); the
// space at a break belongs to neither line.
// An empty text, or a size at or below 0, measures 0 x 0.
class SdlTextMeasurer final : public engine::ITextMeasurer {
public:
    explicit SdlTextMeasurer(SdlFonts& fonts) : m_fonts(fonts) {}

    engine::Vec2 Measure(const std::string& text, float fontSize, float wrapWidth, bool bold) override;
    TextLayout Layout(const std::string& text, float fontSize, float wrapWidth, bool bold);

    // Line height over font size (DejaVu Sans: about 1.17).
    float LineHeightEm(bool bold);
    static constexpr int ReferenceSize = 64;

private:
    // Width of `s` at the reference size, in pixels; cached per text unless `once`.
    float RefWidth(std::string_view s, bool bold, bool once = false);
    void BreakParagraph(std::string_view paragraph, float maxRef, bool bold, std::vector<TextLine>& out);

    SdlFonts& m_fonts;
    std::unordered_map<std::string, float> m_widths[2];
    float m_lineHeightEm[2] = {0, 0};
};

} // namespace platform
