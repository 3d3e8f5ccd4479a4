#include "platform/sdl2/FrameChange.h"

#include <algorithm>

namespace platform {

namespace {

bool SameVertices(const std::vector<engine::DrawVertex>& a, const std::vector<engine::DrawVertex>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const engine::DrawVertex& x, const engine::DrawVertex& y) {
        return x.pos == y.pos && x.color == y.color && x.uv == y.uv;
    });
}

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

} // namespace platform
