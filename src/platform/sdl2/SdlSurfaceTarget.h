#pragma once
#include <SDL.h>
#include <string>

namespace platform {

// An offscreen picture with the software renderer drawing into it: no window, no display,
// the same pixels on every machine. Screenshots, pixel tests and the software benchmark
// draw here.
class SdlSurfaceTarget {
public:
    SdlSurfaceTarget(int width, int height);
    ~SdlSurfaceTarget();
    SdlSurfaceTarget(const SdlSurfaceTarget&) = delete;
    SdlSurfaceTarget& operator=(const SdlSurfaceTarget&) = delete;

    // False when the surface or the renderer could not be made (SDL_GetError says why).
    bool Ok() const { return m_renderer != nullptr; }
    SDL_Renderer* Renderer() const { return m_renderer; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // The colour at an output pixel after drawing ({0, 0, 0, 0} outside).
    SDL_Color Pixel(int x, int y) const;

private:
    int m_width, m_height;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
};

// Reads the renderer's whole output (SDL_RenderReadPixels) and writes it as a PNG.
// False with `error` set when reading or writing fails.
bool SaveRendererPng(SDL_Renderer* renderer, const std::string& path, std::string* error = nullptr);

} // namespace platform
