#pragma once
#include <SDL.h>
#include <cstdint>

// Integer arithmetic on premultiplied ARGB8888 pixels, shared by the software renderer's
// loops: source over destination as SDL's blending blits do it (/ 255 truncated).
namespace platform::software::blend {

// x / 255 (truncated) for two channels packed at bits 0..15 and 16..31, each a product of
// two 8-bit values.
inline uint32_t Div255Pair(uint32_t x) {
    return ((x + ((x >> 8) & 0x00ff00ffu) + 0x00010001u) >> 8) & 0x00ff00ffu;
}

// Every channel (alpha included) times f / 255.
inline uint32_t ScaleAll(uint32_t p, uint32_t f) {
    return Div255Pair((p & 0x00ff00ffu) * f) | (Div255Pair(((p >> 8) & 0x00ff00ffu) * f) << 8);
}

// Premultiplied source over destination.
inline uint32_t Over(uint32_t s, uint32_t d) {
    return s + ScaleAll(d, 255 - (s >> 24));
}

inline uint32_t Mul255(uint32_t a, uint32_t b) {
    return a * b / 255;
}

// A straight-alpha colour as one premultiplied pixel.
inline uint32_t Premultiplied(SDL_Color c) {
    return uint32_t(c.a) << 24 | Mul255(c.r, c.a) << 16 | Mul255(c.g, c.a) << 8 | Mul255(c.b, c.a);
}

// A tint folded into per-channel factors for premultiplied texels: colour channels times
// tint colour times tint alpha, alpha times tint alpha.
struct TintFactors {
    uint32_t r, g, b, a;
    bool white;
    explicit TintFactors(SDL_Color t)
        : r(Mul255(t.r, t.a)), g(Mul255(t.g, t.a)), b(Mul255(t.b, t.a)), a(t.a),
          white(t.r == 255 && t.g == 255 && t.b == 255 && t.a == 255) {}
    uint32_t Apply(uint32_t p) const {
        return Mul255(p >> 24, a) << 24 | Mul255(p >> 16 & 0xff, r) << 16 | Mul255(p >> 8 & 0xff, g) << 8 |
               Mul255(p & 0xff, b);
    }
};

inline void Put(uint32_t& d, uint32_t s) {
    const uint32_t a = s >> 24;
    if (a == 255)
        d = s;
    else if (a != 0)
        d = Over(s, d);
}

// A run of premultiplied pixels over the destination (SSE2, four at a time).
void OverRun(uint32_t* d, const uint32_t* s, int n);

// One premultiplied pixel over `n` destination pixels.
void OverFill(uint32_t* d, uint32_t s, int n);

} // namespace platform::software::blend
