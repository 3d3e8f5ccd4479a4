/*
 * Builds a frame's draw commands in drawing order: the world first, then the canvases over it. For
 * each canvas a painter is walked over the node tree, turning visited images and labels into
 * geometry and text commands and letting canvas drawables append their own. The walker's clip
 * callbacks go into the same list, so a clip applies by its position among the commands.
 * Transform, alpha and clip arrive with the walk state; the painter itself remembers only the
 * current node's path and clip test.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/WorldPass.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawable.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoles.h"

namespace engine {

namespace {

// Holds references only, so the engine, the size lookup and the list must outlive it. One painter
// serves a single canvas walk.
class CanvasPainter final : public CanvasWalker::Visitor {
public:
    CanvasPainter(Engine& engine, const SpriteSizeLookup& spriteSize, DrawList& out)
        : m_engine(engine), m_spriteSize(spriteSize), m_out(out) {}

    void VisitNode(Node& node, const CanvasWalkState& state) override {
        // Both caches belong to one node. Without this reset a node would take over the path and
        // the clip result of the one visited before it.
        m_path.clear();
        m_outsideClip = -1;
        for (const auto& c : node.Components()) {
            Component* component = c.get();
            const uint16_t roles = UiRoles::Of(*component);
            if (!roles || !component->IsAlive()) continue;
            // A written scroll position is applied before the content is drawn, even
            // while the view is disabled.
            if (roles & UiRoles::ScrollView) static_cast<ScrollView*>(component)->Sync();
            if (!component->Enabled()) continue;
            if (roles & UiRoles::Image)
                DrawImage(node, *static_cast<Image*>(component), state);
            else if (roles & UiRoles::Text)
                DrawText(node, *static_cast<Text*>(component), state);
            // Tested apart from the image and text branches, so a component with both roles
            // appends its own drawing after them. The role bit has to imply the interface, since
            // the result of the cast is used at once.
            if (roles & UiRoles::CanvasDrawable)
                dynamic_cast<ICanvasDrawable*>(component)->AppendCanvasDraw(state.nodeToLayout, state.alpha,
                                                                            m_out);
        }
    }

    void PushClip(Node& node, const Rect& clip) override {
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::PushClip;
        cmd.clip = clip;
        // Asks the node directly, because the cache behind Source() belongs to the node last
        // visited.
        cmd.source = node.Path();
        m_out.commands.push_back(std::move(cmd));
    }

    void PopClip() override {
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::PopClip;
        m_out.commands.push_back(std::move(cmd));
    }

private:
    const std::string& Source(Node& node) {
        // Images and labels get here only after passing the culling tests, so hidden ones cost no
        // path building, and several commands of one node share the string.
        if (m_path.empty()) m_path = node.Path();
        return m_path;
    }

    // Touching the clip's edge shows nothing either.
    static bool Outside(const Rect& b, const Rect& clip) {
        return !(b.x < clip.xMax() && clip.x < b.xMax() && b.y < clip.yMax() && clip.y < b.yMax());
    }
    // The finer test, on the finished command: a partly filled image can lie outside the clip
    // although its node's rectangle overlaps it.
    static bool Culled(const DrawCommand& cmd, const CanvasWalkState& state) {
        return state.clipped && Outside(cmd.Bounds(), state.clip);
    }
    // The node's whole rectangle lies outside the clip (a scrolled-away row): nothing of
    // it can show, so its geometry is not even built.
    bool NodeOutsideClip(const CanvasWalkState& state) {
        if (!state.clipped) return false;
        // Worked out once per node, as its components share the same rectangle and transform.
        if (m_outsideClip < 0)
            m_outsideClip =
                Outside(CanvasWalker::TransformedBounds(state.nodeToLayout, state.frame.rect), state.clip);
        return m_outsideClip == 1;
    }

    void DrawImage(Node& node, const Image& image, const CanvasWalkState& state) {
        Color color = image.DrawColor();
        color.a *= state.alpha;
        if (color.a <= 0 || NodeOutsideClip(state)) return;
        Vec2 known{0, 0};
        // The lookup is asked only when the mesh depends on the sprite's size and the image
        // doesn't give both dimensions itself. It may be unset, as in BuildDrawList, and calling
        // an empty std::function throws; known then stays {0, 0}, meaning unknown.
        const bool needsSize = image.preserveAspect || image.envelopeAspect || image.type == ImageType::Sliced;
        if (needsSize && !image.sprite.empty() && (image.spriteSize.x <= 0 || image.spriteSize.y <= 0) &&
            m_spriteSize)
            known = m_spriteSize(image.sprite);
        const Rect rect = state.frame.rect;
        const ImageMesh mesh = image.BuildMesh(rect, known);
        if (mesh.Empty()) return;

        const Mat4& m = state.nodeToLayout;
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Geometry;
        cmd.sprite = image.sprite;
        cmd.color = color;
        cmd.vertices.reserve(mesh.positions.size());
        for (size_t i = 0; i < mesh.positions.size(); ++i)
            cmd.vertices.push_back({m.TransformPoint(mesh.positions[i]).xy(), color, mesh.uvs[i]});
        cmd.indices = mesh.indices;
        if (Culled(cmd, state)) return;
        // The size the texture is seen at: a sliced sprite keeps its own size (its corners
        // are drawn at it), anything else spans the node's rectangle on screen.
        const float sx = m.TransformVector({1, 0, 0}).Length(), sy = m.TransformVector({0, 1, 0}).Length();
        // The image's own size wins over the looked-up one, but only when both dimensions are
        // positive.
        const Vec2 natural = image.spriteSize.x > 0 && image.spriteSize.y > 0 ? image.spriteSize : known;
        if (image.type == ImageType::Sliced && natural.x > 0 && natural.y > 0)
            cmd.pixelSize = natural;
        else {
            // sx and sy are the lengths of the transformed unit axes, so rotation doesn't change
            // them. A shown size of 100 x 50 at scale 2 gives 200 x 100.
            const Vec2 shown = image.ShownSpriteSize(rect, known);
            cmd.pixelSize = {shown.x * sx, shown.y * sy};
        }
        cmd.source = Source(node);
        m_out.commands.push_back(std::move(cmd));
    }

    void DrawText(Node& node, const Text& text, const CanvasWalkState& state) {
        if (text.text.empty()) return;
        Color color = text.DrawColor();
        color.a *= state.alpha;
        if (color.a <= 0 || NodeOutsideClip(state)) return;
        const Rect rect = state.frame.rect;
        const Mat4& m = state.nodeToLayout;
        // The label scales with the node: its size on screen follows the vertical scale.
        const float scale = m.TransformVector({0, 1, 0}).Length();
        // The font size is resolved against the unscaled rectangle and scaled afterwards: 20 at a
        // vertical scale of 1.5 becomes 30. A node scaled to 0 vertically gives 0 and is dropped
        // below.
        const float size = text.ResolveFontSize(m_engine.TextMeasurer(), {rect.w, rect.h}) * scale;
        if (size <= 0) return;

        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Text;
        cmd.text = text.text;
        cmd.fontSize = size;
        cmd.color = color;
        cmd.align = text.alignment;
        cmd.wrap = text.wrap;
        cmd.bold = text.bold;
        // Lower-left, lower-right, upper-right, upper-left. Each corner is mapped by itself, so a
        // rotated label keeps its slant.
        cmd.corners[0] = m.TransformPoint(Vec2{rect.x, rect.y}).xy();
        cmd.corners[1] = m.TransformPoint(Vec2{rect.xMax(), rect.y}).xy();
        cmd.corners[2] = m.TransformPoint(Vec2{rect.xMax(), rect.yMax()}).xy();
        cmd.corners[3] = m.TransformPoint(Vec2{rect.x, rect.yMax()}).xy();
        if (Culled(cmd, state)) return;
        cmd.source = Source(node);
        m_out.commands.push_back(std::move(cmd));
    }

    Engine& m_engine;
    const SpriteSizeLookup& m_spriteSize;
    DrawList& m_out;
    std::string m_path;     // of the node being visited, made on first use
    int m_outsideClip = -1; // of the node being visited: -1 not known yet, 0 no, 1 yes
};

} // namespace

void SceneRenderer::AppendCanvases(DrawList& out) {
    for (Canvas* canvas : CanvasWalker::CollectCanvases(m_engine)) {
        CanvasPainter painter(m_engine, m_spriteSize, out);
        CanvasWalker::Walk(*canvas, painter);
    }
}

void SceneRenderer::Build(DrawList& out) {
    // Both passes append, so leftovers of the previous frame have to go first.
    out.Clear();
    AppendWorldPass(m_engine, out);
    AppendCanvases(out);
}

void BuildDrawList(Engine& engine, DrawList& out) {
    SceneRenderer(engine).Build(out);
}

} // namespace engine
