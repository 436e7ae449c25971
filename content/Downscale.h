#pragma once
// Shrinking a large source image before it is compiled: a photo from a phone camera has far
// more pixels than a picture on a phone screen can show, and the compile's time and memory
// grow with the pixel count.

#include <cstdint>

#include "content/ParallelFor.h"
#include "engine/platform/Image.h"

namespace content {

// The long side a player's own image is brought down to before it is compiled.
inline constexpr int kImportLongSide = 2048;

struct ImageSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// The size an image of size is brought down to for a longer side of at most longSide
// (aspect kept, each side at least 1); size itself when it fits or longSide is 0 or less.
ImageSize FittedSize(ImageSize size, int longSide);

// image scaled to FittedSize so that its longer side is at most longSide (aspect kept, each side at
// least 1), by averaging the source pixels each output pixel covers (colour weighted by alpha, so
// transparent pixels do not darken the edges). An image that already fits is returned as it
// is. Runs on workers (by default one thread per usable core); the result is the same as on
// one.
eng::Image DownscaleToFit(const eng::Image& image, int longSide, Workers workers = WorkerCount(0));

}  // namespace content
