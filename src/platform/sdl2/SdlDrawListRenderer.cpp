#include "platform/sdl2/SdlDrawListRenderer.h"
#include "platform/sdl2/FrameChange.h"

#include <algorithm>
#include <cmath>

namespace platform {

using engine::DrawCommand;
using engine::Vec2;

namespace {

SDL_Color ToSdl(const engine::Color& c) {
    auto channel = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// A pixel rectangle from two corners, rounded to whole pixels edge by edge so that
// rectangles sharing an edge in layout space share it on screen too.
SDL_Rect PixelRect(Vec2 topLeft, Vec2 bottomRight) {
    const int x0 = int(std::lround(topLeft.x)), y0 = int(std::lround(topLeft.y));
    const int x1 = int(std::lround(bottomRight.x)), y1 = int(std::lround(bottomRight.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

} // namespace

SdlDrawListRenderer::SdlDrawListRenderer(SDL_Renderer* renderer, const std::string& assetsDir,
                                         SdlFonts& fonts, SdlTextMeasurer& measurer, PlatformLog& log)
    : m_output(renderer), m_frame(renderer), m_renderer(m_frame.Drawing()), m_fonts(fonts), m_measurer(measurer),
      m_sprites(m_renderer, assetsDir, log), m_texts(std::make_unique<SdlTextCache>(m_renderer, fonts)) {
    // The software renderer blits unscaled textures many times faster than scaled ones.
    SDL_RendererInfo info;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0)
        m_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    m_sprites.pixelExact = m_software;
}

// The caches' textures go before the frame's renderer they were made on.
SdlDrawListRenderer::~SdlDrawListRenderer() {
    m_sprites.Clear();
    m_texts.reset();
}

void SdlDrawListRenderer::ApplyClip() {
    const SDL_Rect& top = m_clips.back();
    // An empty clip draws nothing (checked per command); SDL would read it as "no clip".
    if (top.w > 0 && top.h > 0) SDL_RenderSetClipRect(m_renderer, &top);
}

void SdlDrawListRenderer::Draw(const engine::DrawList& list) {
    m_stats = {};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_output, &w, &h);
    if (m_frame.WillRebuild(w, h)) {
        // A new size: the frame's renderer is made again, and with it every texture.
        m_sprites.Clear();
        m_texts.reset();
    }
    if (m_frame.Begin(w, h) || !m_texts) {
        m_renderer = m_frame.Drawing();
        m_sprites.SetRenderer(m_renderer);
        m_texts = std::make_unique<SdlTextCache>(m_renderer, m_fonts);
        m_frameKept = false;
    }
    m_box = ComputeScreenMapping(w, h);
    m_sprites.BeginFrame(m_box.scale);
    m_texts->BeginFrame();

    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    // Layout space has the output's shape: the clear colour covers it edge to edge.
    const SDL_Rect areaPx{0, 0, w, h};
    const SDL_Color clear = ToSdl(list.clearColor);
    // Our own frame stays in memory from one frame to the next: only where the list
    // changed is it drawn again (a little wider, for samples and rounding at the edges).
    SDL_Rect redraw = areaPx;
    if (Own() && m_frameKept)
        if (const std::optional<engine::Rect> changed = ChangedArea(m_previous, list)) {
            const Vec2 tl = m_box.LayoutToPixel({changed->x, changed->yMax()});
            const Vec2 br = m_box.LayoutToPixel({changed->xMax(), changed->y});
            const int x0 = int(std::floor(tl.x)) - 2, y0 = int(std::floor(tl.y)) - 2;
            redraw = changed->w > 0 && changed->h > 0
                         ? Intersect(areaPx, {x0, y0, int(std::ceil(br.x)) + 2 - x0, int(std::ceil(br.y)) + 2 - y0})
                         : SDL_Rect{0, 0, 0, 0};
        }
    if (redraw.w <= 0 || redraw.h <= 0) {
        // Nothing changed: the frame in memory is the list's already. Its art stays in use
        // (not evicted while the screen stands still), and the stats stay the frame's.
        for (const DrawCommand& cmd : list.commands)
            if (cmd.kind == DrawCommand::Kind::Geometry && !cmd.sprite.empty()) SpriteFor(cmd, nullptr);
        m_stats = m_previousStats;
        m_stats.redrawn = {0, 0, 0, 0};
        m_frame.Finish();
        return;
    }
    m_stats.redrawn = redraw;
    if (Own()) {
        m_frame.Canvas(areaPx).Fill(redraw, {clear.r, clear.g, clear.b, 255});
    } else {
        SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(m_renderer);
    }
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);

    m_clips.assign(1, redraw);
    ApplyClip();
    for (const DrawCommand& cmd : list.commands) {
        switch (cmd.kind) {
        case DrawCommand::Kind::PushClip: {
            const Vec2 tl = m_box.LayoutToPixel({cmd.clip.x, cmd.clip.yMax()});
            const Vec2 br = m_box.LayoutToPixel({cmd.clip.xMax(), cmd.clip.y});
            m_clips.push_back(Intersect(m_clips.back(), PixelRect(tl, br)));
            ApplyClip();
            break;
        }
        case DrawCommand::Kind::PopClip:
            // An unbalanced pop never removes the layout area itself.
            if (m_clips.size() > 1) m_clips.pop_back();
            ApplyClip();
            break;
        case DrawCommand::Kind::Geometry:
        case DrawCommand::Kind::Text:
            if (m_clips.back().w <= 0 || m_clips.back().h <= 0) {
                ++m_stats.clipped;
                break;
            }
            if (cmd.kind == DrawCommand::Kind::Geometry)
                DrawGeometry(cmd);
            else
                DrawText(cmd);
            break;
        }
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    if (Own()) {
        m_frame.Finish();
        // A raster standing in is replaced later by one that draws differently.
        m_frameKept = !m_sprites.StoodIn();
        m_previous = list;
        m_previousStats = m_stats;
    }
}

void SdlDrawListRenderer::PushVertex(Vec2 pixel, SDL_Color color, Vec2 uv) {
    m_xy.push_back(pixel.x);
    m_xy.push_back(pixel.y);
    m_colors.push_back(color);
    m_uv.push_back(uv.x);
    m_uv.push_back(uv.y);
}

SDL_Texture* SdlDrawListRenderer::SpriteFor(const DrawCommand& cmd, const software::PixelImage** image) {
    Vec2 shown = cmd.pixelSize;
    if (shown.x <= 0 || shown.y <= 0) {
        const engine::Rect b = cmd.Bounds();
        shown = {b.w, b.h};
    }
    return m_sprites.Get(cmd.sprite, shown * m_box.scale, nullptr, image);
}

void SdlDrawListRenderer::DrawGeometry(const DrawCommand& cmd) {
    const size_t n = cmd.vertices.size();
    if (n < 3 || n > 65536) return;
    SDL_Texture* texture = nullptr;
    const software::PixelImage* image = nullptr;
    if (!cmd.sprite.empty()) {
        texture = SpriteFor(cmd, Own() ? &image : nullptr);
        if (!texture) {
            ++m_stats.missing;
            return;
        }
    }
    if (m_software && DrawAsRect(cmd, texture, image)) {
        ++m_stats.geometry;
        m_stats.triangles += 2;
        return;
    }
    const std::vector<uint16_t>* indices = &cmd.indices;
    if (cmd.indices.empty()) { // a plain triangle list
        m_sequential.resize(n - n % 3);
        for (size_t i = 0; i < m_sequential.size(); ++i)
            m_sequential[i] = uint16_t(i);
        indices = &m_sequential;
    }
    if (indices->empty() || indices->size() % 3 != 0) return;
    ++m_stats.geometry;
    m_stats.triangles += long(indices->size() / 3);
    if (Own() && (!texture || image)) {
        m_points.clear();
        for (const auto& v : cmd.vertices) {
            const Vec2 p = m_box.LayoutToPixel(v.pos);
            m_points.push_back({p.x, p.y, v.uv.x, v.uv.y, ToSdl(v.color)});
        }
        m_frame.Canvas(m_clips.back()).Triangles(image, m_points.data(), m_points.size(), indices->data(),
                                                 indices->size());
        return;
    }
    m_xy.clear();
    m_colors.clear();
    m_uv.clear();
    for (const auto& v : cmd.vertices)
        PushVertex(m_box.LayoutToPixel(v.pos), ToSdl(v.color), v.uv);
    SDL_RenderGeometryRaw(m_renderer, texture, m_xy.data(), 2 * sizeof(float), m_colors.data(),
                          sizeof(SDL_Color), m_uv.data(), 2 * sizeof(float), int(n), indices->data(),
                          int(indices->size()), 2);
    m_frame.Queued();
    ++m_stats.drawnBySdl;
}

bool SdlDrawListRenderer::DrawAsRect(const DrawCommand& cmd, SDL_Texture* texture,
                                     const software::PixelImage* image) {
    if (cmd.vertices.size() != 4 || cmd.indices.size() != 6) return false;
    // Two triangles over the four corners, split along a diagonal (0-2 or 1-3).
    int uses[4] = {0, 0, 0, 0};
    for (uint16_t i : cmd.indices) {
        if (i > 3) return false;
        ++uses[i];
    }
    const bool diagonal02 = uses[0] == 2 && uses[2] == 2 && uses[1] == 1 && uses[3] == 1;
    const bool diagonal13 = uses[1] == 2 && uses[3] == 2 && uses[0] == 1 && uses[2] == 1;
    if (!diagonal02 && !diagonal13) return false;
    const engine::Color c = cmd.vertices[0].color;
    for (const auto& v : cmd.vertices)
        if (!(v.color == c)) return false;
    Vec2 p[4], uv[4];
    for (int i = 0; i < 4; ++i)
        p[i] = m_box.LayoutToPixel(cmd.vertices[i].pos), uv[i] = cmd.vertices[i].uv;
    return CopyQuad(p, uv, ToSdl(c), texture, image);
}

bool SdlDrawListRenderer::CopyQuad(const Vec2 p[4], const Vec2 uv[4], SDL_Color color, SDL_Texture* texture,
                                   const software::PixelImage* image) {
    // Corners in order round a rectangle: opposite corners share a midpoint, sides meet square.
    const Vec2 a = p[1] - p[0], b = p[3] - p[0];
    const float la = a.Length(), lb = b.Length();
    if (la < 0.5f || lb < 0.5f) return false;
    if (std::fabs(a.x * b.x + a.y * b.y) > 1e-3f * la * lb) return false;
    if ((p[0] + p[2] - p[1] - p[3]).Length() > 0.01f) return false;
    if ((uv[0] + uv[2] - uv[1] - uv[3]).Length() > 1e-5f) return false;

    auto snap = [](float v) { return std::round(v); };
    if (!texture) {
        const bool upright = (std::fabs(a.y) < 1e-3f && std::fabs(b.x) < 1e-3f) ||
                             (std::fabs(a.x) < 1e-3f && std::fabs(b.y) < 1e-3f);
        if (!upright) return false;
        const float x0 = snap(std::min({p[0].x, p[1].x, p[2].x})),
                    x1 = snap(std::max({p[0].x, p[1].x, p[2].x}));
        const float y0 = snap(std::min({p[0].y, p[1].y, p[2].y})),
                    y1 = snap(std::max({p[0].y, p[1].y, p[2].y}));
        if (Own()) {
            m_frame.Canvas(m_clips.back()).Fill({int(x0), int(y0), int(x1 - x0), int(y1 - y0)}, color);
            return true;
        }
        const SDL_FRect r{x0, y0, x1 - x0, y1 - y0};
        // An opaque fill needs no blending (a plain memory fill).
        SDL_SetRenderDrawBlendMode(m_renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(m_renderer, &r);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        return true;
    }

    // The texture's axes on screen: from the corner with the smallest u and v, the side
    // along which only u grows, and the one along which only v grows.
    int o = 0;
    for (int i = 1; i < 4; ++i)
        if (uv[i].x + uv[i].y < uv[o].x + uv[o].y) o = i;
    const int n1 = (o + 1) % 4, n3 = (o + 3) % 4;
    auto along = [&](int from, int to, bool u) {
        const Vec2 d = uv[to] - uv[from];
        return u ? std::fabs(d.y) < 1e-6f && d.x > 0 : std::fabs(d.x) < 1e-6f && d.y > 0;
    };
    int ui = -1, vi = -1;
    if (along(o, n1, true) && along(o, n3, false))
        ui = n1, vi = n3;
    else if (along(o, n3, true) && along(o, n1, false))
        ui = n3, vi = n1;
    else
        return false;

    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const float u0 = uv[o].x * float(tw), v0 = uv[o].y * float(th);
    const float u1 = uv[ui].x * float(tw), v1 = uv[vi].y * float(th);
    // The source rectangle is rounded to whole texels (at most half a texel off, as the
    // destination is to whole pixels): SDL's software triangles tear large textured quads
    // whose texture coordinates fall between texels (a cropped full-screen background).
    const SDL_Rect src{int(std::round(u0)), int(std::round(v0)), int(std::round(u1 - u0)),
                       int(std::round(v1 - v0))};
    if (src.w <= 0 || src.h <= 0) return false;

    const Vec2 ex = p[ui] - p[o], ey = p[vi] - p[o];
    const float w = ex.Length(), h = ey.Length();
    // y grows down the screen, so the texture's own orientation has a positive cross product.
    const bool mirrored = ex.x * ey.y - ex.y * ey.x < 0;
    double angle = std::atan2(double(ex.y), double(ex.x)) * 180.0 / M_PI;
    SDL_RendererFlip flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    if (mirrored && std::fabs(std::fabs(angle) - 180) < 0.01) angle = 0, flip = SDL_FLIP_HORIZONTAL;
    const bool upright = std::fabs(angle) < 0.01 && flip == SDL_FLIP_NONE;
    const float x0 = snap(p[o].x), y0 = snap(p[o].y);
    const SDL_FRect dst{x0, y0, snap(p[o].x + w) - x0, snap(p[o].y + h) - y0};
    if (image && upright && int(dst.w) == src.w && int(dst.h) == src.h) {
        m_frame.Canvas(m_clips.back()).Copy(*image, src, int(x0), int(y0), color);
        return true;
    }
    if (image && upright) {
        // Scaled: a raster standing in for a size not made yet.
        m_frame.Canvas(m_clips.back())
            .Stretch(*image, float(src.x), float(src.y), float(src.x + src.w), float(src.y + src.h), p[o].x, p[o].y,
                     p[o].x + w, p[o].y + h, color);
        return true;
    }
    if (image) {
        // Turned or mirrored.
        m_frame.Canvas(m_clips.back()).Map(*image, src, p[o].x, p[o].y, ex.x, ex.y, ey.x, ey.y, color);
        return true;
    }
    m_frame.Queued();
    ++m_stats.drawnBySdl;
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    if (upright) {
        SDL_RenderCopyF(m_renderer, texture, &src, &dst);
    } else {
        const Vec2 centre = p[o] + ex / 2 + ey / 2;
        const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
        // Turned with nearest sampling: six times faster than smooth turning in software,
        // and no rougher than the triangle path it replaces.
        SDL_ScaleMode mode = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(texture, &mode);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        SDL_RenderCopyExF(m_renderer, texture, &src, &dst, angle, nullptr, flip);
        SDL_SetTextureScaleMode(texture, mode);
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void SdlDrawListRenderer::DrawText(const DrawCommand& cmd) {
    const Vec2 c0 = cmd.corners[0], c1 = cmd.corners[1], c3 = cmd.corners[3];
    const Vec2 across = c1 - c0, up = c3 - c0;
    const float boxW = across.Length(), boxH = up.Length();
    if (boxW <= 1e-4f || boxH <= 1e-4f || cmd.fontSize <= 0) return;
    const Vec2 ux = across / boxW, uy = up / boxH;

    const TextLayout layout = m_measurer.Layout(cmd.text, cmd.fontSize, cmd.wrap ? boxW : 0, cmd.bold);
    if (layout.lines.empty()) return;
    // Whole pixel sizes, and each texel one output pixel: sharp, and a plain blit on the
    // software renderer. The size is off by half a pixel at most.
    const int px = std::max(1, int(std::lround(cmd.fontSize * m_box.scale)));
    const float unitsPerTexel = 1 / m_box.scale;

    const int column = int(cmd.align) % 3, row = int(cmd.align) / 3; // 0 left/upper .. 2 right/lower
    const float blockH = layout.lineHeight * float(layout.lines.size());
    const float top0 = row == 0 ? 0 : row == 1 ? (boxH - blockH) / 2 : boxH - blockH;
    const bool upright = std::fabs(ux.y) < 1e-5f && ux.x > 0;
    const SDL_Color color = ToSdl(cmd.color);
    static const int quad[6] = {0, 1, 2, 0, 2, 3};

    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const SdlTextCache::Line line = m_texts->Get(layout.lines[i].text, px, cmd.bold);
        if (!line.texture) continue;
        const float w = float(line.w) * unitsPerTexel, h = float(line.h) * unitsPerTexel;
        const float left = column == 0 ? 0 : column == 1 ? (boxW - w) / 2 : boxW - w;
        const float top = top0 + float(i) * layout.lineHeight;
        // Box coordinates (right, down from the top-left corner) to output pixels.
        auto at = [&](float u, float v) { return m_box.LayoutToPixel(c3 + ux * u - uy * v); };
        Vec2 corners[4] = {at(left, top), at(left + w, top), at(left + w, top + h), at(left, top + h)};
        if (upright) {
            // Whole pixels keep upright text sharp.
            const Vec2 snap{std::round(corners[0].x) - corners[0].x, std::round(corners[0].y) - corners[0].y};
            for (Vec2& c : corners)
                c = c + snap;
        }
        const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        m_stats.triangles += 2;
        if (m_software && CopyQuad(corners, uvs, color, line.texture)) continue;
        m_xy.clear();
        m_colors.clear();
        m_uv.clear();
        for (int k = 0; k < 4; ++k)
            PushVertex(corners[k], color, uvs[k]);
        SDL_RenderGeometryRaw(m_renderer, line.texture, m_xy.data(), 2 * sizeof(float), m_colors.data(),
                              sizeof(SDL_Color), m_uv.data(), 2 * sizeof(float), 4, quad, 6, 4);
        m_frame.Queued();
        ++m_stats.drawnBySdl;
    }
    ++m_stats.text;
}

} // namespace platform
