/*
 * Renders SVG text to an SDL surface through SDL_image, scaled to cover the wanted size and
 * optionally stretched to fit it.
 */
#include "platform/sdl2/SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>

namespace platform {

SDL_Surface* RasteriseSvg(const std::string& svg, engine::Vec2 natural, int w, int h, bool exact,
                          std::string* error) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    // The larger ratio makes both sides cover: art of 100 x 50 for 100 x 80 gets 1.6, so a width
    // of 160. Both natural sides must be above 0.
    const float s = std::max(float(w) / natural.x, float(h) / natural.y);
    // The small subtraction keeps float noise from adding a column when the product lands just
    // above a whole number.
    const int width = std::max(1, int(std::ceil(natural.x * s - 1e-3f)));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (surface && exact && (surface->w != w || surface->h != h)) {
        SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, surface->format->format);
        if (stretched && SDL_SoftStretchLinear(surface, nullptr, stretched, nullptr) == 0) {
            SDL_FreeSurface(surface);
            surface = stretched;
        } else if (stretched) {
            SDL_FreeSurface(stretched);
        }
    }
    if (surface && (surface->w <= 0 || surface->h <= 0)) {
        SDL_FreeSurface(surface);
        if (error) *error = "empty image";
        return nullptr;
    }
    if (!surface && error) *error = IMG_GetError();
    return surface;
}

} // namespace platform
