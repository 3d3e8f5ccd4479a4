/*
 * Compares two draw lists by pairing their commands by index. SameCommand decides for both public
 * functions, so they agree on what counts as a change. ChangedArea goes further and gathers the
 * bounds of the pairs that differ, giving up as soon as one of them is not geometry on both sides.
 */
#include "platform/sdl2/FrameChange.h"

#include <algorithm>

namespace platform {

namespace {

bool SameVertices(const std::vector<engine::DrawVertex>& a, const std::vector<engine::DrawVertex>& b) {
    // Ranges of different length compare unequal. Values are compared exactly, with no tolerance,
    // so the smallest movement is a change.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const engine::DrawVertex& x, const engine::DrawVertex& y) {
        return x.pos == y.pos && x.color == y.color && x.uv == y.uv;
    });
}

// Looks only at the fields that matter for the command's kind; differences in the others are
// ignored.
bool SameCommand(const engine::DrawCommand& a, const engine::DrawCommand& b) {
    using Kind = engine::DrawCommand::Kind;
    if (a.kind != b.kind) return false;
    switch (a.kind) {
    case Kind::Geometry:
        return a.sprite == b.sprite && a.pixelSize == b.pixelSize && a.indices == b.indices &&
               SameVertices(a.vertices, b.vertices);
    case Kind::Text:
        return a.text == b.text && a.fontSize == b.fontSize && a.color == b.color && a.align == b.align &&
               a.wrap == b.wrap && a.bold == b.bold && std::equal(std::begin(a.corners), std::end(a.corners), std::begin(b.corners));
    case Kind::PushClip:
        return a.clip == b.clip;
    case Kind::PopClip:
        return true;
    }
    return false;
}

} // namespace

bool SameDrawing(const engine::DrawList& a, const engine::DrawList& b) {
    return a.clearColor == b.clearColor &&
           std::equal(a.commands.begin(), a.commands.end(), b.commands.begin(), b.commands.end(), SameCommand);
}

std::optional<engine::Rect> ChangedArea(const engine::DrawList& before, const engine::DrawList& after) {
    using Kind = engine::DrawCommand::Kind;
    // Equal counts also make it valid to index `before` with the positions of `after` below.
    if (!(before.clearColor == after.clearColor) || before.commands.size() != after.commands.size())
        return std::nullopt;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    auto add = [&](const engine::Rect& r) {
        if (r.w <= 0 || r.h <= 0) return;
        // The first rectangle replaces the zeros instead of joining them, or the area would
        // stretch to the origin. Bounds of 10..40 and 50..70 in x join to 10..70, a width of 60.
        x0 = any ? std::min(x0, r.x) : r.x, y0 = any ? std::min(y0, r.y) : r.y;
        x1 = any ? std::max(x1, r.xMax()) : r.xMax(), y1 = any ? std::max(y1, r.yMax()) : r.yMax();
        any = true;
    };
    for (size_t i = 0; i < after.commands.size(); ++i) {
        const engine::DrawCommand &a = before.commands[i], &b = after.commands[i];
        if (SameCommand(a, b)) continue;
        if (a.kind != Kind::Geometry || b.kind != Kind::Geometry) return std::nullopt;
        // The old place has to be repainted as well as the new one, or a moved shape would leave
        // its former image behind.
        add(a.Bounds());
        add(b.Bounds());
    }
    return any ? engine::Rect{x0, y0, x1 - x0, y1 - y0} : engine::Rect{};
}

} // namespace platform
