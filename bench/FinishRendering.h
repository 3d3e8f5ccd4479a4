#pragma once
#include <SDL.h>
#include <benchmark/benchmark.h>

// Makes the renderer finish the work it has queued, so that a timed frame includes it:
// a flush, then one pixel read back.
inline void FinishRendering(SDL_Renderer* renderer) {
    SDL_RenderFlush(renderer);
    Uint32 pixel;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}
