// The anchor for the game's windowed figures: a bare SDL window that clears and presents
// a frame about 60 times a second, opened the way the game opens its own (resizable,
// high-DPI aware, the accelerated renderer with vsync, or the software one). What it costs
// in memory, CPU and time to the first frame is what any SDL window costs on this machine;
// the game's own figures are read against it, measured in the same run.
//
//   xvfb-run -a /usr/bin/time -v build/release/bench/window_anchor --window 1080x1920 --seconds 5
//   options: --software, --frames N (stop after N presented frames instead of a time)
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Options {
    int width = 1080, height = 1920;
    double seconds = 5;
    long frames = 0;
    bool software = false;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--software") {
            o.software = true;
        } else if (a == "--window" && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 || o.height <= 0)
                return false;
        } else if (a == "--seconds" && hasValue) {
            o.seconds = std::atof(argv[++i]);
        } else if (a == "--frames" && hasValue) {
            o.frames = std::atol(argv[++i]);
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: window_anchor [--window WxH] [--seconds S] [--frames N] [--software]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "window_anchor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("anchor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                          o.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = nullptr;
    if (window && !o.software)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "window_anchor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const bool accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    const double perSecond = double(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    long presented = 0;
    double firstFrame = 0;
    for (bool running = true; running;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) running = false;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (o.frames > 0 ? presented >= o.frames : double(now - start) / perSecond >= o.seconds) break;
        SDL_SetRenderDrawColor(renderer, 223, 245, 216, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (++presented == 1) firstFrame = double(SDL_GetPerformanceCounter() - start) / perSecond;
        // Paced as the game paces its window: vsync when accelerated, else about 60 a second.
        if (!accelerated) {
            const double spent = double(SDL_GetPerformanceCounter() - now) / perSecond;
            if (spent < 1.0 / 60) SDL_Delay(Uint32((1.0 / 60 - spent) * 1000));
        }
    }
    std::printf("window_anchor: %dx%d, renderer %s, %ld frames presented, first after %.1f ms\n", o.width,
                o.height, info.name ? info.name : "?", presented, firstFrame * 1000);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
