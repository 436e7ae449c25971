#pragma once
// An edge-preserving smoothing filter in OKLab (Kuwahara's): each pixel takes the mean colour
// of whichever of the four (radius + 1) x (radius + 1) squares having the pixel as a corner
// is most uniform. Grain and texture average out inside areas, while a pixel on an edge
// takes the colour of one side: a soft edge becomes a step instead of a ramp of in-between
// colours (which a quantiser would turn into parallel stripes). A pixel in the middle of a
// ramp as wide as the squares still leans towards the other side; a second pass, on the
// first one's result, settles it.
//
// Only opaque pixels (alpha at or above kOpaqueAlpha) take part; transparent ones keep
// whatever colour they had, converted.

#include <atomic>

#include "content/LabImage.h"
#include "content/ParallelFor.h"
#include "engine/platform/Image.h"

namespace content {

// The image filtered `passes` times, computed on up to `workers` threads (the same result
// for any number). Empty when *cancel was set while it ran.
LabImage KuwaharaFilter(const eng::Image& image, int radius, int passes, Workers workers,
                        const std::atomic<bool>* cancel = nullptr);

}  // namespace content
