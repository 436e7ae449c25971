#pragma once
// Exact Euclidean distance transform of a pixel grid (Felzenszwalb and Huttenlocher's
// lower envelope of parabolas, one pass over the rows and one over the columns).

#include <cstdint>
#include <vector>

#include "content/ParallelFor.h"

namespace content {

// For every pixel of a width x height grid (rows top-down), the squared distance between
// its centre and the centre of the nearest pixel whose `feature` entry is set; a very large
// value when no pixel is set. Rows, then blocks of columns, run on up to `workers` threads;
// the result does not depend on their number.
std::vector<float> SquaredDistanceToFeatures(const std::vector<std::uint8_t>& feature, int width,
                                             int height, Workers workers = 1);

}  // namespace content
