/*
 * Measures how strongly two colours contrast and picks black or white ink by comparing two such
 * ratios.
 */
#include "game/coloring/PaletteInk.h"

#include <algorithm>
#include <cmath>

namespace nb {
namespace {

float Linear(float channel) {
    const float c = std::clamp(channel, 0.0f, 1.0f);
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float RelativeLuminance(eng::Color colour) {
    return 0.2126f * Linear(colour.r) + 0.7152f * Linear(colour.g) + 0.0722f * Linear(colour.b);
}

float ContrastRatio(eng::Color a, eng::Color b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

eng::Color NumberInk(eng::Color colour) {
    const eng::Color black{0, 0, 0, 1}, white{1, 1, 1, 1};
    // At luminance 0.18 black gives 0.23 / 0.05 = 4.6 and white 1.05 / 0.23 = 4.57, so black wins,
    // as it does on a tie.
    return ContrastRatio(colour, black) >= ContrastRatio(colour, white) ? black : white;
}

}  // namespace nb
