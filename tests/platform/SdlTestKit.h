#pragma once
// Shared set-up of the platform tests: SDL on its dummy video driver, the game's fonts,
// an offscreen software target and the draw-list renderer, and pixel helpers in layout
// coordinates.
#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "platform/sdl2/CapturedPlatformLog.h"
#include "platform/sdl2/SdlDrawListRenderer.h"
#include "platform/sdl2/SdlSurfaceTarget.h"

#include <SDL.h>
#include <cstdlib>
#include <memory>
#include <string>

namespace platform::testing {

inline std::string SourceAssets() {
    return std::string(RUNWAY_SOURCE_DIR) + "/assets";
}

// SDL's video on the dummy driver for the life of the object.
struct DummyVideo {
    DummyVideo() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }
    ~DummyVideo() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    bool ok = false;
};

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
    static Rgb Hex(unsigned v) { return {int(v >> 16 & 0xFF), int(v >> 8 & 0xFF), int(v & 0xFF)}; }
    // Every channel within `tolerance`.
    bool Near(const Rgb& o, int tolerance = 2) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
               std::abs(b - o.b) <= tolerance;
    }
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Draws draw lists into a width x height picture and reads it back.
class Offscreen {
public:
    explicit Offscreen(int width = 1080, int height = 1920, std::string assets = SourceAssets())
        : captured(log), target(width, height) {
        fontsOk = fonts.Open(assets, log);
        measurer = std::make_unique<SdlTextMeasurer>(fonts);
        drawer = std::make_unique<SdlDrawListRenderer>(target.Renderer(), assets, fonts, *measurer, log);
        drawer->Sprites().immediate = true;
    }

    void Draw(const engine::DrawList& list) { drawer->Draw(list); }
    // One frame of the engine's current scene (after a tick that loaded it), placed for
    // this picture's size as the runner does for its output.
    void DrawScene(engine::Engine& engine, float dt = 1.0f / 60.0f) {
        engine.SetScreenPixels({float(target.Width()), float(target.Height())});
        engine::SceneRenderer scene(engine);
        scene.SetSpriteSizeLookup([this](const std::string& s) { return drawer->Sprites().NaturalSize(s); });
        engine.BeginFrame(dt);
        scene.Build(lastList);
        drawer->Draw(lastList);
        engine.EndFrame();
    }

    Rgb Pixel(int x, int y) const {
        const SDL_Color c = target.Pixel(x, y);
        return {c.r, c.g, c.b};
    }
    // The pixel under a layout point.
    Rgb At(engine::Vec2 layout) const {
        const engine::Vec2 p = drawer->CurrentMapping().LayoutToPixel(layout);
        return Pixel(int(std::floor(p.x)), int(std::floor(p.y)));
    }
    // Pixels of a layout rectangle that differ from `background` by more than `tolerance`.
    int InkIn(const engine::Rect& layout, Rgb background, int tolerance = 24) const {
        const auto& box = drawer->CurrentMapping();
        const engine::Vec2 tl = box.LayoutToPixel({layout.x, layout.yMax()});
        const engine::Vec2 br = box.LayoutToPixel({layout.xMax(), layout.y});
        int n = 0;
        for (int y = int(tl.y); y < int(br.y); ++y)
            for (int x = int(tl.x); x < int(br.x); ++x)
                n += !Pixel(x, y).Near(background, tolerance);
        return n;
    }
    // Writes the picture when RUNWAY_TEST_PNG_DIR is set, for looking at.
    void SaveIfAsked(const std::string& name) const {
        if (const char* dir = std::getenv("RUNWAY_TEST_PNG_DIR"))
            SaveRendererPng(target.Renderer(), std::string(dir) + "/" + name);
    }

    DummyVideo video;
    PlatformLog log;
    CapturedPlatformLog captured;
    SdlSurfaceTarget target;
    SdlFonts fonts;
    bool fontsOk = false;
    std::unique_ptr<SdlTextMeasurer> measurer;
    std::unique_ptr<SdlDrawListRenderer> drawer;
    engine::DrawList lastList;
};

// Queues a mouse event at window point `at` (a motion, or a left button down or up).
inline void PushMouse(Uint32 type, engine::Vec2 at, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = int(at.x);
        e.motion.y = int(at.y);
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = int(at.x);
        e.button.y = int(at.y);
    }
    SDL_PushEvent(&e);
}

// Builders of hand-made draw commands, in layout space.
inline engine::DrawCommand Quad(const engine::Rect& r, engine::Color color, const std::string& sprite = "") {
    engine::DrawCommand cmd;
    cmd.kind = engine::DrawCommand::Kind::Geometry;
    cmd.sprite = sprite;
    cmd.color = color;
    cmd.pixelSize = {r.w, r.h};
    cmd.vertices = {{{r.x, r.y}, color, {0, 1}},
                    {{r.xMax(), r.y}, color, {1, 1}},
                    {{r.xMax(), r.yMax()}, color, {1, 0}},
                    {{r.x, r.yMax()}, color, {0, 0}}};
    cmd.indices = {0, 1, 2, 0, 2, 3};
    return cmd;
}

inline engine::DrawCommand Label(const engine::Rect& box, const std::string& text, float size,
                                 engine::TextAlign align = engine::TextAlign::MiddleCenter,
                                 bool wrap = true) {
    engine::DrawCommand cmd;
    cmd.kind = engine::DrawCommand::Kind::Text;
    cmd.text = text;
    cmd.fontSize = size;
    cmd.color = engine::Color::White();
    cmd.align = align;
    cmd.wrap = wrap;
    cmd.corners[0] = {box.x, box.y};
    cmd.corners[1] = {box.xMax(), box.y};
    cmd.corners[2] = {box.xMax(), box.yMax()};
    cmd.corners[3] = {box.x, box.yMax()};
    return cmd;
}

inline engine::DrawCommand Clip(const engine::Rect& r) {
    engine::DrawCommand cmd;
    cmd.kind = engine::DrawCommand::Kind::PushClip;
    cmd.clip = r;
    return cmd;
}

inline engine::DrawCommand Unclip() {
    engine::DrawCommand cmd;
    cmd.kind = engine::DrawCommand::Kind::PopClip;
    return cmd;
}

} // namespace platform::testing
