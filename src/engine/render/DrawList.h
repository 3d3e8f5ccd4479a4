#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// What one frame draws, in drawing order, in layout space: the screen in layout units
// (1080 x 1920 on the reference screen, its own shape on others: RectLayout.h), origin at
// its centre, x right, y up. The backend maps it onto its output with one uniform scale
// and no bands (see the platform's ScreenMapping). The scene
// renderer fills it from the scene (world sprites through the camera first, then the
// canvases in sorting order); a backend turns it into pixels (SDL2) or keeps it for
// tests (headless).

struct DrawVertex {
    Vec2 pos;       // layout space
    Color color;    // multiplied with the texture (alpha included)
    Vec2 uv;        // 0..1 across the sprite, v down
};

enum class TextAlign : uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct DrawCommand {
    enum class Kind : uint8_t { Geometry, Text, PushClip, PopClip };
    Kind kind = Kind::Geometry;

    // Geometry: triangles over the sprite's texture ("" = plain white, tinted by colour).
    // Vertex colours carry the final colour (alpha included); `color` repeats the
    // element's colour for tests and tools.
    std::string sprite;
    // The size the sprite is shown at, in layout units (picks the raster size of SVG art).
    Vec2 pixelSize;
    std::vector<DrawVertex> vertices;
    std::vector<uint16_t> indices;

    // Text: drawn inside the box whose corners are given (lower-left, lower-right,
    // upper-right, upper-left in layout space; a rotated box when rotated).
    // `fontSize` is the size on screen: best fit resolved and the node's scale applied,
    // so a label inside a popup scaled to 0.5 says half its authored size.
    std::string text;
    float fontSize = 40;        // layout units
    Color color;
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    Vec2 corners[4];

    // PushClip: an axis-aligned rectangle in layout space; nested clips intersect.
    Rect clip;

    // The node that produced it, for tests and the layout check ("Canvas/Panel/Title").
    std::string source;

    // The axis-aligned bounds in layout space: of the vertices (Geometry), the corners
    // (Text) or the clip (PushClip); empty for PopClip.
    Rect Bounds() const {
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        auto add = [&](Vec2 p) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        };
        switch (kind) {
        case Kind::Geometry:
            for (const auto& v : vertices) add(v.pos);
            break;
        case Kind::Text:
            for (const auto& c : corners) add(c);
            break;
        case Kind::PushClip:
            return clip;
        case Kind::PopClip:
            return {};
        }
        return x0 > x1 ? Rect{} : Rect{x0, y0, x1 - x0, y1 - y0};
    }
};

struct DrawList {
    std::vector<DrawCommand> commands;
    Color clearColor{0.1f, 0.1f, 0.12f, 1};
    void Clear() { commands.clear(); }
};

// Measures text as a backend draws it, so best fit, wrapping and the layout check agree
// with the pixels. Sizes in layout units.
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    // The size of `text` at `fontSize`, wrapped to `wrapWidth` when it is above 0.
    virtual Vec2 Measure(const std::string& text, float fontSize, float wrapWidth, bool bold) = 0;
};

// Sizes from fixed average glyph proportions; for headless runs with no font loaded.
// Every code point is 0.55 em wide (0.6 em bold), a line is 1.2 em high; wrapping breaks
// at spaces, and a word longer than the line breaks between characters. Lines end at
// '\n'. An empty text measures 0 x 0.
class ApproximateTextMeasurer final : public ITextMeasurer {
public:
    static constexpr float GlyphWidthEm = 0.55f, BoldGlyphWidthEm = 0.6f, LineHeightEm = 1.2f;
    Vec2 Measure(const std::string& text, float fontSize, float wrapWidth, bool bold) override;
};

} // namespace engine
