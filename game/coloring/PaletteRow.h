#pragma once
// The palette row of the colouring screen: a horizontally scrolling strip along the bottom of
// its parent, holding one round button per colour (made later by
// ColoringController::AddNumberButton from the template this builder hands to ColoringController).
//
// A palette button (the template), from the back to the front:
//   root      "k" (the colour index): a disc in the colour -- the outer rim; Button; PaletteButton
//   child 0   "Gap": a white disc inside the rim
//   child 1   "Track": the bed of the level, the colour made paler (DrainedInk, PaletteInk.h),
//             seen where the level has drained (hidden when the colour is finished)
//   child 2   "Done": a radial fill, empty until the colour is finished
//   child 3   "Level": a disc in the colour drawn with the fill-level material: the share of
//             its height drawn (from the bottom) is the share of regions still to fill;
//             nothing above it, so the track shows there
//   child 4   "Number": the colour's number, in black or white, whichever contrasts more
//             with the colour (PaletteInk.h)
//   "Ring"    the selection ring outside the disc, a dark band with a white gap inside it;
//             shown on the selected button only
//   "Tick"    a tick with a white halo, shown (and the number hidden) once the colour is
//             finished, while the button closes
// Buttons rest at scale 0.8; the selected one grows to 1.
//
// Objects (paths from the row): "Viewport/Content" holds the buttons.

#include "engine/core/Math.h"

namespace eng {
class Font;
class GameObject;
class RectTransform;
}  // namespace eng

namespace nb {

class ColoringController;

// Sizes of the row, in layout units.
struct PaletteRowLook {
    float height = 128;                                // the strip's height
    float cell = 92;                                   // a button's width and height
    float spacing = 14;                                // between buttons
    float padding = 18;                                // before the first and after the last button
    eng::Color background{0.945f, 0.937f, 0.918f, 1};  // warm grey: white swatches stay visible
};

// Builds the row as the child "Palette" of parent, anchored to parent's bottom edge over its
// full width and resting one strip height below it (ColoringController::ShowTools slides it up to
// 0), and hands ColoringController its parts: numbersParent, paletteView, numberButtonPrefab and
// buttonMat. font draws the numbers (no font: the numbers are left out). Returns the row's
// rectangle.
eng::RectTransform& BuildPaletteRow(eng::GameObject& parent, eng::Font* font,
                                    ColoringController& test, const PaletteRowLook& look = {});

}  // namespace nb
