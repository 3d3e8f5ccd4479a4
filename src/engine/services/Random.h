#pragma once
#include <cstdint>
#include <random>

namespace engine {

// Seeded uniform random numbers. One instance is handed to the game by the engine;
// tests fix the seed so every run draws the same sequence.
class Random {
public:
    explicit Random(uint64_t seed = 1) : m_gen(seed) {}
    void Seed(uint64_t seed) { m_gen.seed(seed); }

    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 m_gen;
};

} // namespace engine
