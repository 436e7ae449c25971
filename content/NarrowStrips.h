#pragma once
// Clean-up of strips one or two pixels wide in an indexed image, before regions are
// formed: a thin band along an edge (or a thin line or spike) would become a region too
// thin to colour, or break into pieces when its outline is shrunk.

#include <atomic>

#include "content/IndexedImage.h"
#include "content/ParallelFor.h"

namespace content {

// Each pass sweeps the rows left to right, then the columns top down. A coloured pixel
// whose two neighbours along the sweep (left and right, or above and below) both have
// colours other than its own takes whichever of the two is nearer to its own in OKLab (the
// first on a tie); two pixels of one colour between two other, non-transparent colours take
// the nearer of those two together. The sweep sees its own changes, so of a run of thin strips (the
// in-between colours of a soft edge) each joins a side instead of the run swapping colours.
// Transparent neighbours count as different but are never taken, and transparent pixels
// stay. Rows (and columns) run in parallel; the result does not depend on `workers`.
// Returns early, leaving the image part-cleaned, when *cancel is set.
void CleanNarrowStrips(IndexedImage& image, int passes, Workers workers,
                       const std::atomic<bool>* cancel = nullptr);

}  // namespace content
