#pragma once
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// A text label drawn inside the node's rectangle. The backend lays the text out in the
// box (alignment, wrapping); this component decides the size. Sizes in layout units.
class Text : public Graphic {
public:
    std::string text;    // UTF-8; "" draws nothing
    float fontSize = 40; // used when `bestFit` is off
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true; // break lines at the box's width
    bool bold = false;
    // Best fit: the largest whole size from minSize to maxSize at which the text fits the
    // box (wrapped when `wrap`); minSize when even that overflows.
    bool bestFit = false;
    float minSize = 10, maxSize = 40;

    // The size the label is drawn at inside a box of `box` (its rectangle's size). Best fit
    // measures with `measurer`; the answer is kept until the text, box or settings change.
    float ResolveFontSize(ITextMeasurer& measurer, Vec2 box) const;

private:
    struct FitKey {
        std::string text;
        Vec2 box;
        float minSize = 0, maxSize = 0;
        bool wrap = false, bold = false;
        const ITextMeasurer* measurer = nullptr;
    };
    mutable FitKey m_fitKey;
    mutable float m_fitSize = -1;
};

} // namespace engine
