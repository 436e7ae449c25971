#pragma once
// The levels of detail a player chooses for a picture made from their own image, and the
// compile options each stands for. More colours and smaller regions keep more of the
// subject; fewer and larger ones make the picture quicker to colour.
//
//   level      colours   smallest region          on a 2048 x 1536 photo
//   Easy       12        1/800 of the image       at least 3,900 px (about 63 x 63)
//   Medium     20        1/2000 of the image      at least 1,570 px (about 40 x 40)
//   Detailed   30        1/4000 of the image      at least 786 px (about 28 x 28)
//
// Measured on photographs brought down to 2048 x 1536: Easy 60-160 regions, Medium 180-400,
// Detailed 350-820.

#include "content/Compiler.h"

namespace nb {

enum class PictureDetail { Easy, Medium, Detailed };

// The compile options of a level for a source of width x height pixels (the outline keeps
// the compiler's default for the size; the compile takes every core the process may run on
// but one, content::UsableCores).
content::CompileOptions CompileOptionsFor(PictureDetail detail, int width, int height);

}  // namespace nb
