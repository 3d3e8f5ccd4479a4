/*
 * Builds a chain of SDL video, fonts, text measurer, surface target, drawer and scene, each step
 * relying on those before it, and stops at the first that fails. The scene is made last, so its
 * presence is what Ok tests. Each capture runs one engine frame, turns the scene into a draw list,
 * draws that and saves the target's pixels. The engine is only referenced and must outlive this
 * object.
 */
#include "platform/sdl2/OffscreenFrames.h"

#include "engine/core/Engine.h"
#include "engine/render/SceneRenderer.h"
#include "platform/sdl2/SdlDrawListRenderer.h"
#include "platform/sdl2/SdlFonts.h"
#include "platform/sdl2/SdlSurfaceTarget.h"
#include "platform/sdl2/SdlTextMeasurer.h"

#include <SDL.h>

namespace platform {

// Declared in the order they start; they end in reverse (textures before the renderer).
struct OffscreenFrames::Parts {
    // Set once the video subsystem has started, so that the destructor quits only what was begun.
    bool videoUp = false;
    SdlFonts fonts;
    std::unique_ptr<SdlTextMeasurer> measurer;
    std::unique_ptr<SdlSurfaceTarget> target;
    std::unique_ptr<SdlDrawListRenderer> drawer;
    std::unique_ptr<engine::SceneRenderer> scene;
    engine::DrawList list;
};

OffscreenFrames::OffscreenFrames(engine::Engine& engine, const std::string& assetsDir, int width, int height,
                                 PlatformLog& log)
    : m_engine(engine), m_parts(std::make_unique<Parts>()) {
    Parts& p = *m_parts;
    // No display is wanted: the pictures are drawn in memory.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // The driver is chosen during this call, so the hint has to be set before it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log.Error(std::string("offscreen: cannot start SDL: ") + SDL_GetError());
        return;
    }
    p.videoUp = true;
    if (!p.fonts.Open(assetsDir, log)) return;
    p.measurer = std::make_unique<SdlTextMeasurer>(p.fonts);
    p.target = std::make_unique<SdlSurfaceTarget>(width, height);
    if (!p.target->Ok()) {
        log.Error(std::string("offscreen: no software renderer: ") + SDL_GetError());
        p.target.reset();
        return;
    }
    p.drawer = std::make_unique<SdlDrawListRenderer>(p.target->Renderer(), assetsDir, p.fonts, *p.measurer, log);
    // Every picture shows its final art, never a stand-in of another size.
    p.drawer->Sprites().immediate = true;
    p.scene = std::make_unique<engine::SceneRenderer>(engine);
    // The lookup keeps this plain pointer. That holds because `drawer` is declared before `scene`
    // in Parts and so is destroyed after it.
    SdlDrawListRenderer* drawer = p.drawer.get();
    p.scene->SetSpriteSizeLookup([drawer](const std::string& sprite) { return drawer->Sprites().NaturalSize(sprite); });
    // Comes last, so a start that failed earlier has not changed how the engine measures text.
    engine.SetTextMeasurer(p.measurer.get());
}

OffscreenFrames::~OffscreenFrames() {
    // The engine has to let go of the measurer before the parts that own it are destroyed.
    if (m_parts->measurer) m_engine.SetTextMeasurer(nullptr);
    // Copied out because the parts are gone by the time it is needed: textures and renderer must
    // be freed while SDL's video is still up.
    const bool videoUp = m_parts->videoUp;
    m_parts.reset();
    if (videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool OffscreenFrames::Ok() const { return m_parts->scene != nullptr; }

bool OffscreenFrames::Capture(float seconds, const std::string& path, std::string* error) {
    if (!Ok()) {
        if (error) *error = "the offscreen renderer did not start";
        return false;
    }
    Parts& p = *m_parts;
    m_engine.BeginFrame(seconds);
    // The draw list is built and drawn between BeginFrame and EndFrame, so the picture shows the
    // state this frame's update produced.
    p.scene->Build(p.list);
    p.drawer->Draw(p.list);
    m_engine.EndFrame();
    SDL_RenderPresent(p.target->Renderer());
    return SaveRendererPng(p.target->Renderer(), path, error);
}

} // namespace platform
