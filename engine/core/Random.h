#pragma once
// Random: the engine's shared source of random numbers. One lives in every engine
// (Engine::random()); it is seeded at start and can be seeded again, so that a run or a
// test repeats its draws. Main-thread use only.

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace eng {

class Random {
  public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    explicit Random(std::uint32_t seed = kDefaultSeed) : generator_(seed) {}

    // Starts the sequence again from seed.
    void Seed(std::uint32_t seed) { generator_.seed(seed); }
    // A float uniform in [min, max] (min when max < min).
    float Range(float min, float max);
    // An int uniform in [min, max) (min when max <= min).
    int Range(int min, int max);
    // A colour with hue, saturation and value each uniform in its range (0..1, hue wraps)
    // and alpha uniform in [alphaMin, alphaMax].
    Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                   float valueMin, float valueMax, float alphaMin = 1, float alphaMax = 1);

  private:
    std::mt19937 generator_;
};

}  // namespace eng
