/*
 * Flattens the walked canvases into one list of nodes with their layout state, then judges that
 * list in passes. The first pass gathers the active tap targets, the second checks each node's
 * graphics while growing the hit area of the target that owns them, and the last ones check the
 * finished hit areas singly and in pairs. Findings go through one helper that drops repeats. The
 * multi-aspect run repeats this on several screen sizes and then restores the screen it started
 * with.
 */
#include "engine/diagnostics/LayoutCheck.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace engine {

namespace {

using Kind = LayoutFinding::Kind;

// A node as the walker saw it. The state is held by value, so it outlasts the visit, and the path
// is built once here for use in several passes.
struct Visited {
    Node* node;
    CanvasWalkState state;
    int canvas;
    std::string path;
};

class Recorder final : public CanvasWalker::Visitor {
public:
    Recorder(std::vector<Visited>& out, int canvas) : m_out(out), m_canvas(canvas) {}
    void VisitNode(Node& node, const CanvasWalkState& state) override {
        m_out.push_back({&node, state, m_canvas, node.Path()});
    }

private:
    // Owned by the caller: the recorders of successive canvases append to the same list, and the
    // canvas index tells their nodes apart.
    std::vector<Visited>& m_out;
    int m_canvas;
};

// Rounds to whole units for messages only; comparisons use the exact values. A side of 142.6 fails
// a limit of 143 yet prints as 143.
std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", double(v));
    return buf;
}

std::string Size(float w, float h) {
    return Number(w) + " x " + Number(h);
}

// Keeps a message to one short line: 41 bytes or more become the first 37 plus three dots, and
// line breaks turn into spaces.
std::string Quote(const std::string& text) {
    std::string t = text.size() > 40 ? text.substr(0, 37) + "..." : text;
    for (char& c : t)
        if (c == '\n') c = ' ';
    return "\"" + t + "\"";
}

// Strict: a node is not its own ancestor, and a null node has none.
bool IsAncestor(const Node* ancestor, const Node* node) {
    for (const Node* n = node ? node->Parent() : nullptr; n; n = n->Parent())
        if (n == ancestor) return true;
    return false;
}

// The nearest live Selectable at or above `node`.
const Node* SelectableNodeAbove(const Node* node) {
    // Starts at the node itself, so a graphic sitting directly on a button belongs to that button.
    for (; node; node = node->Parent())
        if (node->GetComponent<Selectable>()) return node;
    return nullptr;
}

bool Empty(const Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

// An empty `a` is the starting value of a hit area and must not count as a point: joining a zero
// rect at the origin with {100, 100, 50, 50} would otherwise give 150 x 150. `b` is not tested, so
// callers pass a non-empty one.
Rect Union(const Rect& a, const Rect& b) {
    if (Empty(a)) return b;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

// An image filled to nothing and a label without text draw no pixels, so both count as fully
// transparent whatever their colour.
float Alpha(const Graphic& g, const CanvasWalkState& state) {
    float a = g.DrawColor().a * state.alpha;
    if (const auto* image = dynamic_cast<const Image*>(&g); image && image->fillAmount <= 0) a = 0;
    if (const auto* text = dynamic_cast<const Text*>(&g); text && text->text.empty()) a = 0;
    return a;
}

} // namespace

size_t LayoutReport::Count(Kind kind) const {
    size_t n = 0;
    for (const auto& f : findings)
        n += f.kind == kind;
    return n;
}

bool LayoutReport::Has(Kind kind, const std::string& path) const {
    for (const auto& f : findings)
        if (f.kind == kind && f.path == path) return true;
    return false;
}

std::string LayoutReport::ToString() const {
    if (findings.empty()) return "layout: no findings\n";
    std::string out;
    for (const auto& f : findings)
        out += std::string(LayoutCheck::KindName(f.kind)) + ": " + f.message + "\n";
    return out;
}

const char* LayoutCheck::KindName(Kind kind) {
    switch (kind) {
    case Kind::TextOverflow:
        return "text overflow";
    case Kind::SmallTapTarget:
        return "small tap target";
    case Kind::OffScreen:
        return "off screen";
    case Kind::OverlappingButtons:
        return "overlapping buttons";
    case Kind::Clipped:
        return "clipped";
    case Kind::UnderSafeArea:
        return "under the safe area";
    }
    // Reached only by a value outside the enum; leaving out a default case lets compilers warn
    // when a new kind has no name.
    return "?";
}

LayoutReport LayoutCheck::Run(Engine& engine, const LayoutCheckOptions& options) {
    return Run(engine, engine.TextMeasurer(), options);
}

LayoutReport LayoutCheck::Run(Engine& engine, ITextMeasurer& measurer, const LayoutCheckOptions& options) {
    std::vector<Visited> visited;
    int canvasIndex = 0;
    for (Canvas* canvas : CanvasWalker::CollectCanvases(engine)) {
        Recorder recorder(visited, canvasIndex++);
        CanvasWalker::Walk(*canvas, recorder);
    }

    LayoutReport report;
    // Keyed by kind, path and other node, so a node with several faulty graphics gives one finding
    // of a kind, and the first message wins.
    std::set<std::pair<int, std::string>> seen;
    auto add = [&](Kind kind, const std::string& path, std::string message, std::string other = "") {
        if (seen.insert({int(kind), path + "|" + other}).second)
            report.findings.push_back({kind, path, std::move(other), path + ": " + std::move(message)});
    };
    // Matches whole path segments: "Canvas/Panel" covers "Canvas/Panel/Ok" but not
    // "Canvas/Panel2", because the character after the prefix must be a slash.
    auto ignored = [&](const std::string& path) {
        for (const auto& p : options.ignore)
            if (path == p ||
                (path.size() > p.size() && path.compare(0, p.size(), p) == 0 && path[p.size()] == '/'))
                return true;
        return false;
    };
    const float tol = options.tolerance;
    const Vec2 view = engine.LayoutView().size;
    // Layout space has its origin at the screen's centre: a 1080 x 1920 view spans x -540..540 and
    // y -960..960.
    const Rect screen{-view.x / 2, -view.y / 2, view.x, view.y};
    auto partlyOff = [&](const Rect& b) {
        return b.x < screen.x - tol || b.y < screen.y - tol || b.xMax() > screen.xMax() + tol ||
               b.yMax() > screen.yMax() + tol;
    };
    auto spans = [](const Rect& b) {
        return "spans x " + Number(b.x) + ".." + Number(b.xMax()) + ", y " + Number(b.y) + ".." + Number(b.yMax());
    };
    auto offMessage = [&](const Rect& b, const char* what) {
        return std::string(what) + " " + spans(b) + "; the screen is x " + Number(screen.x) + ".." +
               Number(screen.xMax()) + ", y " + Number(screen.y) + ".." + Number(screen.yMax());
    };
    // Negative insets count as none. Y grows upwards, so the top inset lowers the upper limit: 100
    // on a 1920-high view moves it from 960 to 860.
    const float safeTop = std::max(0.f, engine.Screen().safeTop), safeBottom = std::max(0.f, engine.Screen().safeBottom);
    const float safeYMax = screen.yMax() - safeTop, safeY = screen.y + safeBottom;
    auto checkSafe = [&](const std::string& path, const Rect& b, const char* what) {
        if (b.yMax() > safeYMax + tol || b.y < safeY - tol)
            add(Kind::UnderSafeArea, path,
                std::string(what) + " " + spans(b) + "; the safe area is y " + Number(safeY) + ".." +
                    Number(safeYMax));
    };


    // Tap targets: node, canvas, hit area.
    struct Target {
        // Points into `visited`, which must not grow once targets are collected.
        const Visited* at;
        Rect hit{};
        bool hasGraphic = false;
    };
    std::vector<Target> targets;
    // Targets are gathered before any graphic is looked at, so a graphic finds its owner whatever
    // the walk order.
    for (const Visited& v : visited) {
        if (ignored(v.path)) continue;
        if (const Selectable* s = v.node->GetComponent<Selectable>(); s && s->IsActiveAndEnabled())
            targets.push_back({&v});
    }

    for (const Visited& v : visited) {
        if (ignored(v.path)) continue;
        const Rect local = v.state.frame.rect;
        const Mat4& m = v.state.nodeToLayout;
        Rect bounds = CanvasWalker::TransformedBounds(m, local);
        // What is left after masks and scroll areas; `bounds` stays the full extent.
        Rect shown = v.state.clipped ? CanvasWalker::Intersect(v.state.clip, bounds) : bounds;

        for (const auto& c : v.node->Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->IsAlive() || !g->Enabled()) continue;

            // Runs before the visibility test below because a see-through graphic can still take
            // presses. A disabled Selectable is still found as owner but is not in `targets`, so
            // its graphics do not enlarge a button further up.
            if (g->raycastTarget && v.state.blocksRaycasts) {
                const Node* owner = SelectableNodeAbove(v.node);
                for (Target& t : targets)
                    if (t.at->node == owner) {
                        // Set even when the graphic is clipped away, which separates a target
                        // scrolled out of view from one that has no graphic to press.
                        t.hasGraphic = true;
                        if (!Empty(shown)) t.hit = Union(t.hit, shown);
                    }
            }
            // Scrolled or masked out of view, or see-through: nothing to look at.
            if (Empty(shown) || Alpha(*g, v.state) <= 0) continue;

            auto* text = dynamic_cast<Text*>(g);
            if (!screen.Overlaps(shown))
                add(Kind::OffScreen, v.path, offMessage(bounds, "wholly off the screen:"));
            else if (text && partlyOff(bounds))
                add(Kind::OffScreen, v.path, offMessage(bounds, "label partly off the screen:"));
            else if (!text && !Empty(shown)) {
                // `shown` is not empty here, so the division is sound. A 200 x 100 picture with 60
                // units of its width past the edge keeps 140 x 100, so cut is 1 - 14000 / 20000 =
                // 0.3, over the default limit of 0.25.
                const Rect onScreen = CanvasWalker::Intersect(screen, shown);
                const float cut = 1 - (onScreen.w * onScreen.h) / (shown.w * shown.h);
                if (cut > options.maxPictureCut)
                    add(Kind::Clipped, v.path,
                        offMessage(bounds, ("picture " + Number(cut * 100) + "% cut by the screen's edge:").c_str()));
            }
            if (text) checkSafe(v.path, shown, "label");

            if (text) {
                // As the scene renderer draws it: size resolved in the local box, then scaled.
                const float sx = m.TransformVector({1, 0, 0}).Length(),
                            sy = m.TransformVector({0, 1, 0}).Length();
                // The lengths of the transformed unit axes are the scales, with the font following
                // the vertical one. At scale 2, a 200 x 50 box with a resolved size of 20 is
                // measured as 400 x 100 at 40.
                const float size = text->ResolveFontSize(measurer, {local.w, local.h}) * sy;
                const float boxW = local.w * sx, boxH = local.h * sy;
                const Vec2 need = measurer.Measure(text->text, size, text->wrap ? boxW : 0, text->bold);
                if (need.x > boxW + tol || need.y > boxH + tol)
                    add(Kind::TextOverflow, v.path,
                        "text " + Quote(text->text) + " needs " + Size(need.x, need.y) + " at " +
                            Number(size) + " px; its box is " + Size(boxW, boxH));
            }
        }
    }

    // Needs the graphics pass to be complete, since hit areas grow until its last node.
    for (const Target& t : targets) {
        const std::string& path = t.at->path;
        if (!t.hasGraphic) {
            add(Kind::SmallTapTarget, path,
                "nothing takes its presses (no ray-cast graphic on it or below it)");
            continue;
        }
        if (Empty(t.hit)) continue; // scrolled or masked out of view
        // One short side is enough. With the defaults of 144 and a tolerance of 1, a side is
        // reported below 143.
        if (t.hit.w < options.minTapSize - tol || t.hit.h < options.minTapSize - tol)
            add(Kind::SmallTapTarget, path,
                "tap target " + Size(t.hit.w, t.hit.h) + "; at least " +
                    Size(options.minTapSize, options.minTapSize) + " (48 dp)");
        if (partlyOff(t.hit))
            add(Kind::OffScreen, path, offMessage(t.hit, "tap target partly off the screen:"));
        checkSafe(path, t.hit, "tap target");
    }
    for (size_t i = 0; i < targets.size(); ++i) {
        // Starting past `i` visits each pair once; the finding is filed under the target walked
        // first and names the second in `other`.
        for (size_t j = i + 1; j < targets.size(); ++j) {
            const Target &a = targets[i], &b = targets[j];
            if (Empty(a.hit) || Empty(b.hit) || a.at->canvas != b.at->canvas) continue;
            if (IsAncestor(a.at->node, b.at->node) || IsAncestor(b.at->node, a.at->node)) continue;
            const Rect both = CanvasWalker::Intersect(a.hit, b.hit);
            // The overlap must exceed the tolerance both ways, so neighbours that touch or share a
            // thin strip, say 50 x 0.5, pass.
            if (both.w > tol && both.h > tol)
                add(Kind::OverlappingButtons, a.at->path,
                    "overlaps " + b.at->path + " by " + Size(both.w, both.h), b.at->path);
        }
    }
    return report;
}

LayoutReport LayoutCheck::RunAtAspects(Engine& engine, ITextMeasurer& measurer, const std::function<void()>& settle,
                                       const LayoutCheckOptions& options, const std::vector<LayoutAspect>& aspects) {
    // A copy, since the loop below overwrites the engine's screen.
    const ScreenMetrics before = engine.Screen();
    LayoutReport all;
    for (const LayoutAspect& aspect : aspects) {
        engine.SetScreenPixels(aspect.pixels);
        if (settle) settle();
        // The loop keeps the temporary report alive, so its findings can be moved from. Repeats
        // are dropped within one run only: a fault present at several aspects is listed for each.
        for (LayoutFinding& f : Run(engine, measurer, options).findings) {
            f.aspect = aspect.name;
            f.message = std::string("at ") + aspect.name + ": " + f.message;
            all.findings.push_back(std::move(f));
        }
    }
    engine.SetScreen(before);
    // Settles once more so that components following the screen return to the restored size.
    if (settle) settle();
    return all;
}

} // namespace engine
