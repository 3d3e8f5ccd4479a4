#include "engine/services/Random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int64_t> d(minInclusive, int64_t(maxExclusive) - 1);
    return int(d(m_gen));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // 24 random bits give every float step in [0, 1], both ends included.
    const uint64_t bits = m_gen() >> 40;
    const float t = float(bits) / float((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

} // namespace engine
