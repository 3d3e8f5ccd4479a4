/*
 * Keeps one locked streaming texture as memory shared by the canvas loops and an inner software
 * renderer. Begin locks it for the frame, or rebuilds texture, surface and inner renderer when
 * WillRebuild says so. Canvas and Finish flush the inner renderer so that both painters' work
 * lands in order before the copy.
 */
#include "platform/sdl2/software/SoftwareFrame.h"

namespace platform::software {

SoftwareFrame::SoftwareFrame(SDL_Renderer* output) : m_output(output) {
    SDL_RendererInfo info;
    m_software = output && SDL_GetRendererInfo(output, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    int w = 0, h = 0;
    if (m_software && SDL_GetRendererOutputSize(output, &w, &h) == 0) Begin(w, h);
}

SoftwareFrame::~SoftwareFrame() {
    Release();
}

void SoftwareFrame::Release() {
    // Users go before what they use: the inner renderer draws on the surface, and the surface
    // borrows the texture's pixels.
    if (m_inner) SDL_DestroyRenderer(m_inner);
    if (m_surface) SDL_FreeSurface(m_surface);
    if (m_texture) SDL_DestroyTexture(m_texture);
    m_inner = nullptr, m_surface = nullptr, m_texture = nullptr;
    m_locked = false, m_queued = false;
    m_w = m_h = 0;
}

bool SoftwareFrame::WillRebuild(int width, int height) {
    if (!m_software) return false;
    if (!m_inner || width != m_w || height != m_h) return true;
    // Finish leaves the texture unlocked. The lock taken here is kept for the frame, so a second
    // call before Finish skips this step.
    if (!m_locked) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(m_texture, nullptr, &pixels, &pitch) != 0) return true;
        m_locked = true;
        // The software renderer hands out the texture's own memory, the same every time;
        // anything else means starting over.
        if (pixels != m_surface->pixels || pitch != m_surface->pitch) return true;
    }
    return false;
}

bool SoftwareFrame::Begin(int width, int height) {
    m_queued = false;
    if (!WillRebuild(width, height)) return false;
    Release();
    // Still true: Release has already dropped any old inner renderer, and the frame stays
    // inactive.
    if (width <= 0 || height <= 0) return true;
    m_texture = SDL_CreateTexture(m_output, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    void* pixels = nullptr;
    int pitch = 0;
    if (!m_texture || SDL_LockTexture(m_texture, nullptr, &pixels, &pitch) != 0 || pitch % 4 != 0) {
        Release();
        return true;
    }
    m_locked = true;
    SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_NONE);
    m_surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    m_inner = m_surface ? SDL_CreateSoftwareRenderer(m_surface) : nullptr;
    if (!m_inner) {
        Release();
        return true;
    }
    m_w = width, m_h = height;
    m_canvas.pixels = static_cast<uint32_t*>(pixels);
    // SDL's pitch is in bytes, the stride in 32-bit pixels: 3200 becomes 800.
    m_canvas.stride = pitch / 4;
    return true;
}

const PixelCanvas& SoftwareFrame::Canvas(const SDL_Rect& clip) {
    if (m_queued) {
        SDL_RenderFlush(m_inner);
        m_queued = false;
    }
    m_canvas.clip = clip;
    return m_canvas;
}

void SoftwareFrame::Finish() {
    if (!m_inner) return;
    // Batched commands must reach the pixels before the texture is unlocked.
    SDL_RenderFlush(m_inner);
    m_queued = false;
    if (m_locked) SDL_UnlockTexture(m_texture);
    m_locked = false;
    // A clip left on the output would cut the copy.
    SDL_RenderSetClipRect(m_output, nullptr);
    SDL_RenderCopy(m_output, m_texture, nullptr, nullptr);
}

} // namespace platform::software
