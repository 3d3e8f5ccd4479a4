#pragma once
#include "engine/render/DrawList.h"

#include <functional>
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
    // The largest share of a picture's area that may lie past the screen's edge: art may
    // bleed over it a little (a glow, a backing), not be cut through.
    float maxPictureCut = 0.25f;
    // Node paths left out, with everything below them ("Canvas/OffstagePanel").
    std::vector<std::string> ignore;
};

struct LayoutFinding {
    enum class Kind {
        TextOverflow,       // a label's text does not fit its box at the size it is drawn
        SmallTapTarget,     // a button or input field narrower or lower than minTapSize
        OffScreen,          // wholly off the screen; a button, field or label partly off
        OverlappingButtons, // two tap targets of one canvas share area
        Clipped,            // a picture cut by the screen's edge (more than maxPictureCut off)
        UnderSafeArea,      // a button, field or label reaching into a safe-area inset
    };
    Kind kind;
    std::string path;    // the node
    std::string other;   // the other button, for OverlappingButtons
    std::string message; // one line, naming the node and the numbers
    std::string aspect;  // the screen it was found on, with RunAtAspects ("9:20")
};

// A screen shape to check at: a name and a pixel size of that shape.
struct LayoutAspect {
    const char* name;
    Vec2 pixels;
};
// The shapes every screen must suit: the reference 9:16, today's tall phones (9:19.5,
// 9:20) and a 3:4 tablet.
inline constexpr LayoutAspect StandardAspects[] = {
    {"9:16", {1080, 1920}},
    {"9:19.5", {1080, 2340}},
    {"9:20", {1080, 2400}},
    {"3:4", {1536, 2048}},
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
//  - elements off the screen (layout space on the engine's current screen, see
//    RectLayout.h): any visible element wholly outside it, and buttons, input fields and
//    labels partly outside it;
//  - two tap targets of one canvas overlapping (a target and one nested in it excepted);
//  - pictures cut by the screen's edge (more than maxPictureCut of them past it, after
//    their clips): art laid out for the reference screen that no longer fits the shape;
//  - buttons, input fields and labels reaching into the screen's safe-area insets.
// Elements scrolled or masked wholly out of view are left out, as are elements whose
// alpha is 0. Paths are node paths ("Canvas/Panel/OkButton"). Call between frames.
class LayoutCheck {
public:
    static LayoutReport Run(Engine& engine, ITextMeasurer& measurer, const LayoutCheckOptions& options = {});
    // With the engine's own text measurer.
    static LayoutReport Run(Engine& engine, const LayoutCheckOptions& options = {});
    // Run on each of `aspects` in turn: the engine's screen takes the aspect's pixel size
    // (its safe area kept), `settle` runs (a frame, so components that follow the screen
    // in their updates catch up; may be empty), then the check. Findings carry their
    // aspect and their message starts with it. The engine's screen is put back after.
    static LayoutReport RunAtAspects(Engine& engine, ITextMeasurer& measurer, const std::function<void()>& settle,
                                     const LayoutCheckOptions& options = {},
                                     const std::vector<LayoutAspect>& aspects = {std::begin(StandardAspects),
                                                                                 std::end(StandardAspects)});
    static const char* KindName(LayoutFinding::Kind kind);
};

} // namespace engine
