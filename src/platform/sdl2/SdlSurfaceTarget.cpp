/*
 * Ties a software renderer to a surface held in memory, reads single colours back from that
 * surface, and saves the output of a renderer as a PNG. Reading a colour goes straight to the
 * surface's memory, so queued drawing is flushed first. Saving works on a copy taken through the
 * renderer, so it takes renderers not made here too.
 */
#include "platform/sdl2/SdlSurfaceTarget.h"

#include <SDL_image.h>
#include <vector>

namespace platform {

SdlSurfaceTarget::SdlSurfaceTarget(int width, int height) : m_width(width), m_height(height) {
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (m_surface) m_renderer = SDL_CreateSoftwareRenderer(m_surface);
}

SdlSurfaceTarget::~SdlSurfaceTarget() {
    // The renderer draws into the surface, so it goes first.
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
}

SDL_Color SdlSurfaceTarget::Pixel(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    // Drawing is queued until the renderer flushes.
    SDL_RenderFlush(m_renderer);
    // Rows lie `pitch` bytes apart, which may be more than 4 * width, so the row is found in bytes
    // and only then indexed by pixel.
    const auto* row = static_cast<const Uint8*>(m_surface->pixels) + size_t(y) * size_t(m_surface->pitch);
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c;
    SDL_GetRGBA(value, m_surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool SaveRendererPng(SDL_Renderer* renderer, const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return fail(std::string("no output to read: ") + SDL_GetError());
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return fail(SDL_GetError());
    bool ok =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    // The reason is copied now, before later SDL calls can replace the error text.
    std::string why = ok ? "" : std::string("cannot read the pixels: ") + SDL_GetError();
    if (ok) {
        // The picture is opaque whatever alpha the drawing left behind.
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) +
                                                  size_t(y) * size_t(shot->pitch));
            for (int x = 0; x < w; ++x)
                row[x] |= 0xFF000000u;
        }
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
        if (!ok) why = "cannot write " + path + ": " + IMG_GetError();
    }
    SDL_FreeSurface(shot);
    return ok ? true : fail(why);
}

} // namespace platform
