#pragma once
// The checks a picture must pass before the game may load it.
//
// Each breach is one line naming the shape (or palette entry) and what is wrong. First every
// breach of the rules the game itself enforces when it reads a picture (nb::PictureBreaches,
// picture/PictureValidation.h: the picture size, colour indices within the palette,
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

#include "picture/ShapesData.h"

namespace content {

// Every breach of picture; empty when the picture is sound.
std::vector<std::string> CheckPicture(const nb::ShapesData& picture);

// What a sound picture must also do to be pleasant to colour, for the pictures an author
// ships. Every coloured region (shapes without colour carry no label):
// - is no sliver: at its widest at least as wide as the picture's default outline
//   (DefaultOutline, content/Compiler.h), the black line beside it;
// - carries its number on every visible piece: each piece of its mesh (triangles joined
//   edge to edge) covering at least kVisiblePiece pixels of a 600-pixel-wide render
//   holds the label point;
// - holds its label: the label's box as the colouring screen draws it (numberSize clamped
//   to the drawn range, content/NumberSize.h; one digit three quarters as wide as high, two
//   digits two thirds as high as wide) centred on the label point lies inside the mesh.
// One line per breach, naming the shape.
std::vector<std::string> CheckLegibility(const nb::ShapesData& picture);

// Pixels of a 600-pixel-wide render from which a piece of a region counts as visible.
inline constexpr double kVisiblePiece = 20;

}  // namespace content
