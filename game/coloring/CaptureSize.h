#pragma once
// The size of the off-screen target the artwork is captured into: the picture's aspect at
// no more than the picture's own size, and no larger than a square of the screen's longer
// side, so that the capture is as sharp as the screen can show the picture in either
// orientation while its memory follows the screen, never the size a picture file declares.

#include <cstdint>

namespace nb {

struct PixelSize {
    std::int32_t width = 1;
    std::int32_t height = 1;
    bool operator==(const PixelSize&) const = default;
};

// At least 1 x 1; a picture or screen without a positive size gives 1 x 1.
PixelSize CaptureSize(std::int32_t pictureWidth, std::int32_t pictureHeight,
                      std::int32_t screenWidth, std::int32_t screenHeight);

}  // namespace nb
