#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// What one frame draws, in drawing order, in layout space: the 1080 x 1920 reference
// screen, origin at its centre, x right, y up, one unit per reference pixel. The scene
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
    std::string sprite;
    // The size the sprite is shown at, in layout units (picks the raster size of SVG art).
    Vec2 pixelSize;
    std::vector<DrawVertex> vertices;
    std::vector<uint16_t> indices;

    // Text: drawn inside the box whose corners are given (lower-left, lower-right,
    // upper-right, upper-left in layout space; a rotated box when rotated).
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
class ApproximateTextMeasurer final : public ITextMeasurer {
public:
    Vec2 Measure(const std::string& text, float fontSize, float wrapWidth, bool bold) override;
};

} // namespace engine
