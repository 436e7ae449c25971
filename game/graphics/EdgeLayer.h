#pragma once
// EdgeLayer: the soft edges of the colouring screen's regions, a fringe about one screen
// pixel wide along every boundary edge (EdgeFringe.h), drawn as layers of their own over the
// canvas and over the highlight so that the lines between regions come out smooth instead
// of stair-stepped, at every zoom.
//
// Each region's fringe takes the colour the region shows on its layer:
//
//   canvas     a filled region's palette colour, white for an unfilled one; an unfilled
//              region under the highlight leaves its outer half to the highlight's edges
//              (the opaque highlight covers the region, and a white fringe beside it would
//              show as a pale halo)
//   highlight  the unfilled regions of the selected colour in the highlight's grey, or in
//              its tint over the pattern texture; every other region has no fringe
//
// The inner half darkens the region's own edge with the black backing, the outer half lays
// the region's colour over the gap, so together they ramp from region to line over a pixel.
//
// The geometry depends only on the picture, its frame and the screen's pixels per unit, and
// is built again only when one of them changes (a zoom by more than a few per cent); the
// highlight's edges hold only the regions highlighted when they were built, and are built
// again when another colour is selected. A fill changes colours only: Recolour compares each
// region's colour with the one it holds and rewrites the vertices of the regions that
// changed, so a fill costs a pass over the regions and the few vertices of one region's
// edges.
// Main-thread use only.

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshBuilder.h"
#include "game/graphics/EdgeFringe.h"
#include "game/graphics/PictureFrame.h"
#include "game/graphics/RegionOutline.h"
#include "picture/ShapesData.h"

namespace nb {

// How one layer colours its regions' edges.
struct EdgeColouring {
    enum class Layer { Canvas, Highlight };
    Layer layer = Layer::Canvas;
    int selectedIndex = 0;     // the selected palette index
    bool highlighting = true;  // the highlight is shown over the canvas
    bool pattern = false;      // the highlight draws its pattern: edges in tint, textured
    eng::Color tint = eng::Color::White();  // the highlight's tint
};

// The colour of one region's fringe on a layer.
struct RegionEdgeColour {
    eng::Color32 colour;  // its alpha scales the fringe's; 0: no outer half
    bool inner = true;    // the inner half (the backing over the region's edge) shows
    bool operator==(const RegionEdgeColour&) const = default;
};

// The fringe colour of shape, a region of picture, on the layer colouring describes.
RegionEdgeColour EdgeColourOf(const ShapesData& picture, const Shape& shape,
                              const EdgeColouring& colouring);

// One layer's fringe mesh in a mesh builder and the colour each region has in it.
class EdgeLayerMesh {
  public:
    // Clears vh and builds the fringe geometry of picture anew for the layer colouring
    // describes (every region's colour is then unknown, and set by the next Recolour).
    void Build(eng::MeshBuilder& vh, const ShapesData& picture, const RegionOutline& outline,
               const PictureFrame& frame, const FringeLook& look, const EdgeColouring& colouring);
    // True when the geometry was built for another layer or, for the highlight's edges,
    // another selected colour.
    bool BuiltForOther(const EdgeColouring& colouring) const;
    // Brings every region's fringe in vh to its colour on the layer, rewriting only the
    // regions whose colour changed. Returns how many regions were rewritten.
    std::size_t Recolour(eng::MeshBuilder& vh, const ShapesData& picture,
                         const EdgeColouring& colouring);
    // Forgets the geometry; the next use builds it again.
    void Reset();

    bool Built() const { return built_; }
    const FringeLayout& Layout() const { return layout_; }

  private:
    FringeLayout layout_;
    std::vector<RegionEdgeColour> colours_;  // what each region's fringe holds now
    std::vector<bool> known_;                // colours_ holds the region's colour
    EdgeColouring::Layer layer_ = EdgeColouring::Layer::Canvas;  // built for
    int selectedIndex_ = 0;                                      // built for (highlight)
    bool built_ = false;
};

}  // namespace nb
