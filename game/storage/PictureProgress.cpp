/*
 * Counts a picture's filled regions against those that take a colour, and turns the two counts
 * into a fraction, a whole percentage and display text. DetailText builds on PercentText, which
 * builds on Percent, so the number in either text keeps Percent's limits.
 */
#include "game/storage/PictureProgress.h"

#include <algorithm>
#include <cmath>

namespace nb {

float PictureProgress::Share() const {
    if (regions <= 0) return 0;
    return std::clamp(static_cast<float>(filled) / static_cast<float>(regions), 0.0f, 1.0f);
}

int PictureProgress::Percent() const {
    if (regions <= 0 || filled <= 0) return 0;
    if (filled >= regions) return 100;
    // The double 100.0 keeps the product from overflowing an int. 1 of 500 gives 0.2, floored to 0
    // and raised to 1.
    const auto percent = static_cast<int>(std::floor(100.0 * filled / regions));
    return std::clamp(percent, 1, 99);
}

std::string PictureProgress::PercentText() const {
    return std::to_string(Percent()) + "%";
}

std::string PictureProgress::DetailText() const {
    return PercentText() + " \u00b7 " + std::to_string(filled) + " of " + std::to_string(regions) +
           (regions == 1 ? " region" : " regions");
}

PictureProgress CountProgress(const ShapesData& picture,
                              const std::vector<std::int32_t>& filledIds) {
    PictureProgress progress;
    const std::size_t count = picture.shapes.size();
    std::vector<bool> counted(count, false);
    for (const Shape& shape : picture.shapes)
        if (shape.colorIndex >= 0) ++progress.regions;
    for (const std::int32_t id : filledIds) {
        // An id is an index into picture.shapes, so this test must come before the lookups below.
        if (id < 0 || static_cast<std::size_t>(id) >= count) continue;
        const auto at = static_cast<std::size_t>(id);
        if (counted[at] || picture.shapes[at].colorIndex < 0) continue;
        counted[at] = true;
        ++progress.filled;
    }
    return progress;
}

}  // namespace nb
