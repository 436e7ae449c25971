#pragma once
// Edge fringes: a soft band along every boundary edge of a picture's regions, so that the
// lines between regions (the backing seen through the gaps between them) stay continuous
// when the picture is drawn so small that a gap is narrower than a pixel.
//
// Without it a rasteriser decides every pixel by its centre alone: a gap a fraction of a
// pixel wide shows only where it happens to cross pixel centres, and breaks into dashes and
// dots. The fringe spreads each edge over about a pixel instead, as if the pixel's coverage
// were averaged: a band that straddles the edge, `width` pixels across. Its outer half lies
// over the gap in the region's colour, fading from half strength at the edge to nothing; its
// inner half lies over the region in the colour of the backing beneath, fading the same way
// inward. A gap narrower than a pixel so becomes a soft grey line that never breaks, and a
// wider one keeps a sharp black middle with smooth sides.
//
// The band's width is given in screen pixels and turned into local units with the graphic's
// pixels per unit at rebuild time; outer positions are kept inside the rectangle. Every
// outer half comes before every inner half, so a band over a neighbour's region cannot
// lighten that region's own inner half.
//
// Each region's bands are contiguous in both halves, and AddEdgeFringes says where they lie
// (FringeLayout): SetRegionFringe then changes one region's colour in place, touching only
// its own vertices, so a layer whose regions change colour one at a time never rebuilds the
// whole fringe.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshBuilder.h"
#include "game/graphics/PictureFrame.h"
#include "game/graphics/RegionOutline.h"
#include "picture/ShapesData.h"

namespace eng {
class Graphic;
}

namespace nb {

// The colour beneath the regions: a four-corner gradient over the rectangle, drawn as the
// backing quad draws it (corners lower-left, upper-left, upper-right, lower-right;
// triangles 0-1-2 and 0-2-3). Four equal corners give a plain backing.
struct BackingColours {
    std::array<eng::Color32, 4> corners{};

    static BackingColours Plain(eng::Color32 colour) { return {{colour, colour, colour, colour}}; }
    // The colour at the local position p of frame's rectangle.
    eng::Color32 At(const PictureFrame& frame, eng::Vec2 p) const;
};

struct FringeLook {
    eng::Vec2 pixelsPerUnit{1, 1};                  // screen pixels per local unit, along x and y
    float width = 1.0f;                             // the band's width across the edge, in pixels
    eng::Color32 regionColour{255, 255, 255, 255};  // every region's colour to start with
    BackingColours backing = BackingColours::Plain({0, 0, 0, 255});
    // Every vertex's UV is local position * uvScale + uvOffset (channel by channel), so that
    // a textured layer samples its texture where the vertex lies; (0, 0) by default.
    eng::Vec2 uvScale{0, 0};
    eng::Vec2 uvOffset{0, 0};
};

// Where each region's bands lie in the builder after AddEdgeFringes.
struct FringeLayout {
    int firstVertex = 0;                   // the fringe's first vertex
    std::size_t bandCount = 0;             // the bands of every region
    std::vector<std::uint32_t> firstBand;  // where each region's bands start; one more at the end

    std::size_t RegionCount() const { return firstBand.empty() ? 0 : firstBand.size() - 1; }
};

// Appends the fringes of every region of picture (whose outline is outline) to vh, all in
// look.regionColour, and returns where they lie. With `only`, the regions it marks false get
// no bands.
FringeLayout AddEdgeFringes(eng::MeshBuilder& vh, const ShapesData& picture,
                            const RegionOutline& outline, const PictureFrame& frame,
                            const FringeLook& look, const std::vector<bool>* only = nullptr);

// Gives the fringe of region number `region` the colour `colour` (its alpha scales the
// band's: 0 hides the outer half) and shows its inner half or hides it, in place.
void SetRegionFringe(eng::MeshBuilder& vh, const FringeLayout& layout, std::size_t region,
                     eng::Color32 colour, bool inner);

// Screen pixels per local unit of graphic as its canvas draws it now (1, 1 off a canvas).
eng::Vec2 PixelsPerUnit(const eng::Graphic& graphic);

}  // namespace nb
