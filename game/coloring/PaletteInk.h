#pragma once
// PaletteInk: the colours drawn on and around a palette swatch, chosen by contrast so that
// every swatch reads, from near-white to near-black, on the palette's light bar.
//
// Contrast is the ratio of relative luminances (L1 + 0.05) / (L2 + 0.05), lighter over
// darker, with the luminance of the sRGB channels linearised (0.2126 R + 0.7152 G +
// 0.0722 B): 1 for equal colours, 21 for black on white. Text wants 4.5 or more, and a ring
// or an outline 3 or more.
//
// The selected swatch wears a ring outside its disc: a dark band against the bar, with a
// white gap between the band and the swatch, so that whichever the swatch is, light or dark,
// one of the two stands out from it.

#include "engine/core/Math.h"

namespace nb {

// The relative luminance of colour's red, green and blue (alpha is ignored), 0..1.
float RelativeLuminance(eng::Color colour);

// The contrast ratio of two colours, 1..21, whichever order they come in.
float ContrastRatio(eng::Color a, eng::Color b);

// The ink for a number printed on colour: black or white, whichever contrasts more.
eng::Color NumberInk(eng::Color colour);

// The drained part of a palette button's level (the share of the colour's regions already
// filled): the colour itself lightened toward white, so that the button keeps its hue and
// never looks disabled. It is lightened by kDrainedLightening, or less where the colour's
// NumberInk would then fall below kDrainedInkContrast on it (the button's number is large
// and bold: 3 is enough).
inline constexpr float kDrainedLightening = 0.55f;
inline constexpr float kDrainedInkContrast = 3.0f;
eng::Color DrainedInk(eng::Color colour);

// The selection ring's dark band and the gap between it and the swatch.
inline constexpr eng::Color kRingInk{0.13f, 0.16f, 0.2f, 1};
inline constexpr eng::Color kRingGap{1, 1, 1, 1};

// The finished colour's tick and the halo around it that keeps it visible on any colour.
inline constexpr eng::Color kTickInk = kRingInk;
inline constexpr eng::Color kTickHalo{1, 1, 1, 1};

}  // namespace nb
