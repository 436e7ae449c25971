#pragma once
// The soundness rules a read picture must meet before any screen uses it. The colouring
// screen, the canvas, the number labels and hit testing index, size and add with these
// values unchecked, so a picture that breaks one is refused as a whole right after reading.
//
// A sound picture has:
// - a width and a height from 1 to kMaxPictureSide (the image codecs' limit, and what keeps
//   render targets and per-pixel work bounded);
// - for every shape: a colour index that is negative (no colour) or below the palette size;
//   bounds that are not inverted and whose width and height fit in 32 bits (the stored width
//   and height did not wrap around); finite vertex coordinates; an index count that is a
//   multiple of 3 and every index below the shape's vertex count.
//
// Authoring rules on top of these (colour order, labels inside their regions, ...) belong to
// the content tool's check, which lists these breaches too.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "picture/ShapesData.h"

namespace nb {

// The largest width and height of a picture, in picture pixels.
inline constexpr std::int32_t kMaxPictureSide = 16384;

// The breaches of picture, in order (the picture size first, then shape by shape; for each
// shape at most one line per rule), at most `limit` of them. Each is one line naming the
// shape, e.g. "shape 4: index 7 is 9, not below the vertex count 6"; empty when sound.
std::vector<std::string> PictureBreaches(
    const ShapesData& picture, std::size_t limit = std::numeric_limits<std::size_t>::max());

// Ok for a sound picture, otherwise the first breach as the error text.
eng::Status ValidatePicture(const ShapesData& picture);

}  // namespace nb
