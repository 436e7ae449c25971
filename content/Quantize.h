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
// - Photos and gradients: k-means in OKLab on a colour histogram, then a 3 x 3 majority
//   filter that removes single-pixel speckle.
// Pixels with alpha below 128 become kTransparent in both cases.

#include "content/IndexedImage.h"
#include "engine/platform/Image.h"

namespace content {

inline constexpr std::uint8_t kOpaqueAlpha = 128;  // alpha at or above which a pixel has colour

struct QuantizeResult {
    IndexedImage indexed;
    bool flat = false;  // the flat-art path was taken
};

// maxColors is at least 1.
QuantizeResult Quantize(const eng::Image& image, int maxColors);

}  // namespace content
