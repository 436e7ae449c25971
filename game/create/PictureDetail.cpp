#include "game/create/PictureDetail.h"

#include <algorithm>
#include <cstdint>

#include "content/ParallelFor.h"

namespace nb {

namespace {

struct Level {
    int colors;
    int areaPerRegion;  // the smallest region is the image's area divided by this
};

Level LevelOf(PictureDetail detail) {
    switch (detail) {
        case PictureDetail::Easy:
            return {12, 800};
        case PictureDetail::Medium:
            return {20, 2000};
        case PictureDetail::Detailed:
            return {30, 4000};
    }
    return {20, 2000};
}

}  // namespace

content::CompileOptions CompileOptionsFor(PictureDetail detail, int width, int height) {
    const Level level = LevelOf(detail);
    const std::int64_t area = static_cast<std::int64_t>(std::max(width, 1)) *
                              static_cast<std::int64_t>(std::max(height, 1));
    content::CompileOptions options;
    options.colors = level.colors;
    // Never below 16 pixels: a region must hold a legible number once zoomed in.
    options.minRegion = static_cast<int>(std::max<std::int64_t>(16, area / level.areaPerRegion));
    // Every core this process may run on but one: the main thread keeps drawing the sheet and
    // its progress bar.
    options.threads = std::max(1, content::UsableCores() - 1);
    return options;
}

}  // namespace nb
