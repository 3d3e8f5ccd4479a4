// svg-preview: rasterises one SVG exactly as the game does (SDL_image's SVG
// reader at the drawn size) and writes it as a PNG, so art can be checked
// without starting the game.
//
// Usage: svg-preview IN.svg OUT.png SIZE
//   SIZE  either N (fit inside an N x N box, aspect kept), WxH (fit inside
//         that box), or 0 (the SVG's own width/height).
// Exit code 0 on success, 1 on bad arguments, 2 on load/save failure.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct BoxSize {
    int width = 0;
    int height = 0;
};

// Parses "N" or "WxH"; false on anything else so a typo is reported, not guessed.
bool ParseSize(const std::string& text, BoxSize& out)
{
    const auto sep = text.find('x');
    char* end = nullptr;
    if (sep == std::string::npos) {
        const long n = std::strtol(text.c_str(), &end, 10);
        if (end == text.c_str() || *end != '\0' || n < 0 || n > 16384) {
            return false;
        }
        out.width = static_cast<int>(n);
        out.height = static_cast<int>(n);
        return true;
    }
    const std::string w = text.substr(0, sep);
    const std::string h = text.substr(sep + 1);
    const long wv = std::strtol(w.c_str(), &end, 10);
    if (end == w.c_str() || *end != '\0' || wv < 0 || wv > 16384) {
        return false;
    }
    const long hv = std::strtol(h.c_str(), &end, 10);
    if (end == h.c_str() || *end != '\0' || hv < 0 || hv > 16384) {
        return false;
    }
    out.width = static_cast<int>(wv);
    out.height = static_cast<int>(hv);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s IN.svg OUT.png SIZE   (SIZE: N, WxH or 0)\n", argv[0]);
        return 1;
    }
    BoxSize box;
    if (!ParseSize(argv[3], box)) {
        std::fprintf(stderr, "svg-preview: SIZE must be N, WxH or 0, got '%s'\n", argv[3]);
        return 1;
    }
    // No window is opened; the image subsystem needs no video driver, but a
    // dummy one keeps SDL_Init quiet on headless machines.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "svg-preview: SDL_Init failed: %s\n", SDL_GetError());
        return 2;
    }
    IMG_Init(IMG_INIT_PNG);

    int rc = 0;
    SDL_RWops* src = SDL_RWFromFile(argv[1], "rb");
    if (src == nullptr) {
        std::fprintf(stderr, "svg-preview: cannot open %s: %s\n", argv[1], SDL_GetError());
        rc = 2;
    } else {
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(src, box.width, box.height);
        SDL_RWclose(src);
        if (surface == nullptr) {
            std::fprintf(stderr, "svg-preview: cannot rasterise %s: %s\n", argv[1], IMG_GetError());
            rc = 2;
        } else {
            if (IMG_SavePNG(surface, argv[2]) != 0) {
                std::fprintf(stderr, "svg-preview: cannot write %s: %s\n", argv[2], IMG_GetError());
                rc = 2;
            } else {
                std::printf("%s -> %s (%dx%d)\n", argv[1], argv[2], surface->w, surface->h);
            }
            SDL_FreeSurface(surface);
        }
    }
    IMG_Quit();
    SDL_Quit();
    return rc;
}
