#pragma once
#include "engine/render/DrawList.h"

#include <string>
#include <vector>

namespace engine {

class Engine;

struct LayoutCheckOptions {
    // Smallest side of a tap target in layout units: 48 dp at 3 pixels a dp (xxhdpi, the
    // density of a 1080 x 1920 phone, our reference resolution).
    float minTapSize = 144;
    // Layout units of slack before text overflows or an element leaves the screen.
    float tolerance = 1;
    // Node paths left out, with everything below them ("Canvas/OffstagePanel").
    std::vector<std::string> ignore;
};

struct LayoutFinding {
    enum class Kind {
        TextOverflow,       // a label's text does not fit its box at the size it is drawn
        SmallTapTarget,     // a button or input field narrower or lower than minTapSize
        OffScreen,          // wholly off the screen; a button, field or label partly off
        OverlappingButtons, // two tap targets of one canvas share area
    };
    Kind kind;
    std::string path;    // the node
    std::string other;   // the other button, for OverlappingButtons
    std::string message; // one line, naming the node and the numbers
};

struct LayoutReport {
    std::vector<LayoutFinding> findings;
    bool Ok() const { return findings.empty(); }
    size_t Count(LayoutFinding::Kind kind) const;
    bool Has(LayoutFinding::Kind kind, const std::string& path) const;
    // One line a finding; "layout: no findings" when clean.
    std::string ToString() const;
};

// Walks the interface as it would be drawn now (every canvas of the active scene and of
// the persistent root; active, enabled, visible elements, with their canvas groups and
// clips) and reports what a player would find wrong on a phone:
//  - text overflowing its box, measured with `measurer` at the size the label is drawn
//    (best fit resolved, scale applied), so it agrees with the pixels of the backend whose
//    measurer it is;
//  - tap targets (buttons, input fields: the union of the graphics that take their
//    presses, cut by their clips) smaller than the minimum on either side;
//  - elements off the screen (the 1080 x 1920 layout): any visible element wholly
//    outside it, and buttons, input fields and labels partly outside it;
//  - two tap targets of one canvas overlapping (a target and one nested in it excepted).
// Elements scrolled or masked wholly out of view are left out, as are elements whose
// alpha is 0. Paths are node paths ("Canvas/Panel/OkButton"). Call between frames.
class LayoutCheck {
public:
    static LayoutReport Run(Engine& engine, ITextMeasurer& measurer, const LayoutCheckOptions& options = {});
    // With the engine's own text measurer.
    static LayoutReport Run(Engine& engine, const LayoutCheckOptions& options = {});
    static const char* KindName(LayoutFinding::Kind kind);
};

} // namespace engine
