#pragma once
// The checks a picture must pass before the game may load it.
//
// Each breach is one line naming the shape (or palette entry) and what is wrong. First every
// breach of the rules the game itself enforces when it reads a picture (nb::PictureBreaches,
// game/data/PictureValidation.h: the picture size, colour indices within the palette,
// bounds, finite vertices, triangle indices), then the authoring rules:
// - shape ids equal their positions;
// - colours first appear in ascending order with no gaps (the first shape of colour k comes
//   after the first of colour k - 1), and every palette colour is used by some shape;
// - vertices lie within the bounds (a tap is tested against the bounds before the
//   triangles);
// - at most 65,535 vertices (indices are 16-bit);
// - the label point lies inside the region's triangles (by the game's own tap test).

#include <string>
#include <vector>

#include "game/data/ShapesData.h"

namespace content {

// Every breach of picture; empty when the picture is sound.
std::vector<std::string> CheckPicture(const nb::ShapesData& picture);

}  // namespace content
