#pragma once
// Pictures the screens draw with, made by code (nothing is loaded): shapes with
// anti-aliased edges in their alpha (rounded rectangles, pills, discs, switches), drawn
// white so that an image's colour tints them, and a colour field for a raw image.
//
// The software renderer samples the nearest texel, so shapes are made at about the size
// they are shown at (pass the pixel size), which keeps their edges smooth.

#include "engine/core/Math.h"
#include "engine/platform/Image.h"

namespace nb {

// A rounded rectangle of width x height pixels with the given corner radius (a pill when
// the radius is half the height), white with soft edges.
eng::Image RoundedRectImage(int width, int height, float radius);

// A switch in one picture: a pill of colour track with a white knob at the left (off) or
// the right (on), and a faint shadow under the knob.
eng::Image SwitchImage(int width, int height, eng::Color32 track, bool on);

// A field of colour: hue across (left to right), lightness up (dark at the bottom, pale at
// the top), with a white ring in the middle to show the picture's orientation.
eng::Image ColourFieldImage(int size);

// A colour from hue (0..1, wrapping), saturation and value (0..1).
eng::Color ColourFromHsv(float hue, float saturation, float value);

}  // namespace nb
