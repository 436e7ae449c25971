#include "game/coloring/PaletteInk.h"

#include <algorithm>
#include <cmath>

namespace nb {
namespace {

float Linear(float channel) {
    const float c = std::clamp(channel, 0.0f, 1.0f);
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// colour moved toward white by the share t, its alpha kept.
eng::Color Lightened(eng::Color colour, float t) {
    return {colour.r + (1 - colour.r) * t, colour.g + (1 - colour.g) * t,
            colour.b + (1 - colour.b) * t, colour.a};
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

eng::Color DrainedInk(eng::Color colour) {
    const eng::Color ink = NumberInk(colour);
    // Lightening only helps black ink; white ink loses contrast as the colour pales, so the
    // share steps down until the number reads again.
    constexpr int kSteps = 55;
    for (int step = kSteps; step > 0; --step) {
        const eng::Color drained =
            Lightened(colour, kDrainedLightening * static_cast<float>(step) / kSteps);
        if (ContrastRatio(ink, drained) >= kDrainedInkContrast) return drained;
    }
    return colour;
}

}  // namespace nb
