#pragma once
#include "engine/render/DrawList.h"
#include "platform/sdl2/ScreenMapping.h"
#include "platform/sdl2/SdlSpriteCache.h"
#include "platform/sdl2/SdlTextCache.h"
#include "platform/sdl2/SdlTextMeasurer.h"
#include "platform/sdl2/software/SoftwareFrame.h"

#include <SDL.h>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Executes a draw list on an SDL renderer: layout space mapped onto the renderer's
// output (see ScreenMapping), commands in order.
//  - Geometry: the triangles with the sprite's texture from the art cache, rasterised for
//    the size the command is shown at on this output; "" draws plain colour. A sprite that
//    cannot be loaded draws nothing (the cache reported it).
//  - Text: laid out by the text measurer in the command's box (wrapped at its width when
//    `wrap`), each line a texture placed by the alignment, tinted with the colour; a
//    rotated box turns the text with it. Text taller than its box overflows it.
//  - PushClip / PopClip: nested clip rectangles intersect; nothing draws outside the
//    layout area (the bars stay black) or outside the current clip.
// On the software renderer the frame is drawn in memory (software::SoftwareFrame): the
// clear, rectangles and sprite quads by our own loops, text and other meshes by SDL, and
// the whole frame copied onto the output at the end of Draw. That frame is kept between
// frames, and only the part where the draw list changed is drawn again.
class SdlDrawListRenderer {
public:
    SdlDrawListRenderer(SDL_Renderer* renderer, const std::string& assetsDir, SdlFonts& fonts,
                        SdlTextMeasurer& measurer, PlatformLog& log);
    ~SdlDrawListRenderer();

    // One frame; does not present.
    void Draw(const engine::DrawList& list);

    const ScreenMapping& CurrentMapping() const { return m_box; }
    SdlSpriteCache& Sprites() { return m_sprites; }
    SdlTextCache& Texts() { return *m_texts; }
    size_t TextureBytes() const { return m_sprites.TextureBytes() + m_texts->TextureBytes(); }

    // What the last frame did.
    struct Stats {
        int geometry = 0, text = 0, clipped = 0, missing = 0;
        long triangles = 0;
        // Shapes and text lines SDL drew rather than our own loops (on the software
        // renderer: pictures it holds no pixels of).
        int drawnBySdl = 0;
        // The output pixels drawn again (the whole output but on the software renderer,
        // where only what changed since the last frame is redrawn; empty: nothing, and the
        // other counts are those of the frame on screen).
        SDL_Rect redrawn{0, 0, 0, 0};
    };
    const Stats& LastStats() const { return m_stats; }

private:
    void DrawGeometry(const engine::DrawCommand& cmd);
    // The texture of a geometry command's sprite at the size it is shown at (see Get).
    SDL_Texture* SpriteFor(const engine::DrawCommand& cmd, const software::PixelImage** image);
    // The software renderer's fast path: a quad that is a (turned, mirrored) rectangle of
    // one colour over a whole-texel piece of its texture becomes a copy or a fill. False
    // when the command is not such a quad.
    bool DrawAsRect(const engine::DrawCommand& cmd, SDL_Texture* texture, const software::PixelImage* image);
    // The same for a quad given by its corners in output pixels, in order round it.
    // `image`: the texture's pixels for our own loops (null: SDL draws it).
    bool CopyQuad(const engine::Vec2 p[4], const engine::Vec2 uv[4], SDL_Color color, SDL_Texture* texture,
                  const software::PixelImage* image = nullptr);
    // Our own loops draw (the software frame is active).
    bool Own() const { return m_frame.Active(); }
    void DrawText(const engine::DrawCommand& cmd);
    void ApplyClip();
    void PushVertex(engine::Vec2 pixel, SDL_Color color, engine::Vec2 uv);

    SDL_Renderer* m_output;
    software::SoftwareFrame m_frame; // before the caches: their textures live on its renderer
    SDL_Renderer* m_renderer;        // what draws: the frame's renderer on software, else the output
    bool m_software = false;
    SdlFonts& m_fonts;
    SdlTextMeasurer& m_measurer;
    SdlSpriteCache m_sprites;
    std::unique_ptr<SdlTextCache> m_texts;
    ScreenMapping m_box;
    std::vector<SDL_Rect> m_clips; // output pixels; the first is the layout area
    Stats m_stats;
    std::vector<float> m_xy, m_uv;
    std::vector<SDL_Color> m_colors;
    std::vector<uint16_t> m_sequential;
    std::vector<software::MeshPoint> m_points;
    // The software frame's last list, and whether its pixels are still what it drew.
    engine::DrawList m_previous;
    bool m_frameKept = false;
    Stats m_previousStats;
};

} // namespace platform
