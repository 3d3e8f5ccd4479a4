/*
 * Blends premultiplied pixels over a destination with SSE2, four at a time, and finishes the last
 * zero to three with the scalar helpers. Both routes use the same truncating division by 255, so a
 * pixel's result does not depend on its place in the run.
 */
#include "platform/sdl2/software/PixelBlend.h"

#include <algorithm>
#include <emmintrin.h>

namespace platform::software::blend {

namespace {

// d * (255 - alpha of s) / 255 + s for four pixels, in 16-bit lanes.
inline __m128i OverFour(__m128i src, __m128i dst) {
    const __m128i zero = _mm_setzero_si128(), ff = _mm_set1_epi16(255), one = _mm_set1_epi16(1);
    // 255 - alpha in all four 16-bit lanes of each pixel.
    __m128i a = _mm_srli_epi32(src, 24);
    // Copies the alpha into the upper half of the pixel too; the unpacking below then doubles each
    // pixel's 32 bits to fill four lanes.
    a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    const __m128i aLo = _mm_sub_epi16(ff, _mm_unpacklo_epi32(a, a));
    const __m128i aHi = _mm_sub_epi16(ff, _mm_unpackhi_epi32(a, a));
    // A product is at most 255 * 255 = 65025, and the division's extra terms bring it to 65280,
    // which still fits 16 unsigned bits. Source alpha 127 over a channel of 100 gives 100 * 128 =
    // 12800, which becomes 50.
    __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), aLo);
    __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), aHi);
    // x / 255 truncated, as (x + (x >> 8) + 1) >> 8.
    lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), one), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), one), 8);
    // The byte add does not saturate. It relies on premultiplied input, where no source channel
    // exceeds its alpha and the sum therefore stays within 255.
    return _mm_add_epi8(src, _mm_packus_epi16(lo, hi));
}

} // namespace

// Fully opaque groups are stored, fully clear ones skipped, the rest blended.
void OverRun(uint32_t* d, const uint32_t* s, int n) {
    const __m128i zero = _mm_setzero_si128(), alphaMask = _mm_set1_epi32(int(0xff000000u));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i alpha = _mm_and_si128(src, alphaMask);
        // One test covers the group; a group that mixes opaque and clear pixels takes the blend,
        // which gives the same values.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), src);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff) continue;
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), OverFour(src, dst));
    }
    for (; i < n; ++i)
        Put(d[i], s[i]);
}

void OverFill(uint32_t* d, uint32_t s, int n) {
    // The whole run shares one source pixel, so its alpha is examined once rather than per group.
    const uint32_t a = s >> 24;
    if (a == 0) return;
    if (a == 255) {
        std::fill_n(d, n, s);
        return;
    }
    const __m128i src = _mm_set1_epi32(int(s));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), OverFour(src, dst));
    }
    for (; i < n; ++i)
        d[i] = Over(s, d[i]);
}

} // namespace platform::software::blend
