#pragma once
// Colour quantisation: reduces an RGBA image to at most N palette colours, comparing colours
// in OKLab so that merges follow what the eye sees.
//
// Two cases are told apart automatically:
// - Flat art (a few exact colours cover nearly the whole image, as in drawn illustrations):
//   the palette is made of those exact colours (similar ones merged when there are more
//   than N, each group keeping its most frequent colour). Every other pixel is an
//   anti-aliased blend along an edge: it folds into the neighbouring colour that is
//   nearest to it, growing the flat areas outward layer by layer.
// - Photos and gradients: an edge-preserving smoothing (content/Kuwahara.h) that removes
//   grain while keeping edges steps, k-means in OKLab seeded from a colour histogram, each
//   pixel given its nearest centre, two 3 x 3 majority filters that remove speckle, and the
//   clean-up of one-pixel strips (content/NarrowStrips.h).
// Pixels with alpha below 128 become kTransparent in both cases.

#include <atomic>

#include "content/IndexedImage.h"
#include "content/ParallelFor.h"
#include "engine/platform/Image.h"

namespace content {

inline constexpr std::uint8_t kOpaqueAlpha = 128;  // alpha at or above which a pixel has colour

struct QuantizeOptions {
    int maxColors = 24;   // at least 1
    Workers workers = 1;  // threads for the photo path (content/ParallelFor.h); the result
                          // does not depend on it
    const std::atomic<bool>* cancel = nullptr;  // set from another thread to stop early
};

struct QuantizeResult {
    IndexedImage indexed;
    bool flat = false;       // the flat-art path was taken
    bool cancelled = false;  // stopped through QuantizeOptions::cancel; indexed is then empty
};

QuantizeResult Quantize(const eng::Image& image, const QuantizeOptions& options);
// On one thread; maxColors is at least 1.
QuantizeResult Quantize(const eng::Image& image, int maxColors);

// The smoothing radius of the photo path for a picture of that size: features scale with
// the picture, so the radius does too (2 for 1024 on the shorter side, 3 for 1536).
int PhotoSmoothingRadius(int width, int height);

}  // namespace content
