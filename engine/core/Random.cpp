/*
 * Every draw advances the one generator, so a result depends on the seed and on the draws made
 * before it.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace eng {

float Random::Range(float min, float max) {
    // Written as a negation so that a NaN bound also returns min; no draw is used up.
    if (!(max > min)) return min;
    return std::uniform_real_distribution<float>(min, max)(generator_);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(generator_);
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                       float valueMin, float valueMax, float alphaMin, float alphaMax) {
    const float h = Range(hueMin, hueMax);
    const float s = Range(saturationMin, saturationMax);
    const float v = Range(valueMin, valueMax);
    const float a = Range(alphaMin, alphaMax);
    // HSV to RGB over the six sectors of the hue circle.
    const float hue = (h - std::floor(h)) * 6.0f;
    // For a tiny negative h the fraction can round up to 1, making hue 6; % 6 brings that back to
    // sector 0.
    const int sector = static_cast<int>(hue) % 6;
    const float f = hue - std::floor(hue);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p, a};
        case 1:
            return {q, v, p, a};
        case 2:
            return {p, v, t, a};
        case 3:
            return {p, q, v, a};
        case 4:
            return {t, p, v, a};
        default:
            return {v, p, q, a};
    }
}

}  // namespace eng
