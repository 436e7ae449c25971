#pragma once
// Clean-up of strips one pixel wide in an indexed image, before regions are formed: a thin
// band along an edge (or a one-pixel line or spike) would become a region too thin to
// colour, or break into pieces when its outline is shrunk.

#include <atomic>

#include "content/IndexedImage.h"
#include "content/OkLab.h"

namespace content {

// A coloured pixel whose two opposite neighbours (left and right, or above and below) both
// have colours other than its own takes whichever of those neighbours' colours is nearest to
// its own in OKLab (of all four when both pairs qualify; ties to the first of left, right,
// above, below). Transparent neighbours count as different but are never taken, and
// transparent pixels stay. Each pass treats the pixels of a checkerboard's two colours in
// turn, so that neighbours never swap colours back and forth; the result does not depend
// on `workers`. Returns early, leaving the image part-cleaned, when *cancel is set.
void CleanNarrowStrips(IndexedImage& image, int passes, int workers,
                       const std::atomic<bool>* cancel = nullptr);

}  // namespace content
