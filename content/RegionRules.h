#pragma once
// How large and how wide a region must be to make a good cell to colour, from the picture's
// size, its outline width and its kind. Sizes in picture pixels; the reasoning is in canvas
// units (content/NumberSize.h), the colouring screen's measure, where the whole picture at
// full view spans 600 units.
//
// Every picture: a region at least two outline widths across, so that an outline's width
// of colour is left once the shrink has taken one (narrower, it vanishes or becomes a
// hair); and necks of the shrunk region narrower than an outline, or than 1.5 units, cut.
//
// Photos, whose details nobody has drawn for a phone, also give the parts of regions that
// the neck rule would cut to their neighbours (rather than leave them to the backing as
// black specks), and lose the regions under 5 units across once shrunk, and those without room for
// a square of 0.6 x the smallest label (with the outline around it): the number then covers the
// region and at most the lines beside it. With room enforced on flat art too (`labelRoom`), the
// square is the whole smallest label, so every number fits.

namespace content {

struct RegionRules {
    double minWidth = 0;   // narrower regions are dissolved
    double labelRoom = 0;  // side of the square a coloured region must hold; 0: none
    double neckWidth = 0;  // narrower necks of the shrunk outline are cut
    double thinParts = 0;  // narrower parts of regions go to their neighbours; 0: none
};

// width x height picture, lines `outline` pixels wide; photo: not flat art; labelRoom:
// none, the photos' share of the label, or (always) the whole label.
enum class LabelRoomRule { kNone, kPhoto, kWhole };
RegionRules RegionRulesFor(int width, int height, double outline, bool photo,
                           LabelRoomRule labelRoom);

}  // namespace content
