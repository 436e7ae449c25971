/*
 * Decides the colour of each region's edge band and keeps a built mesh in step with it. Build lays
 * the geometry and marks every colour as unknown; Recolour must follow to give the regions their
 * own colours, and later calls rewrite only what differs. EdgeColourOf serves both: Build uses its
 * inner flag to pick the highlight's regions, Recolour its full result.
 */
#include "game/graphics/EdgeLayer.h"

#include <algorithm>

#include "game/graphics/CanvasMesh.h"

namespace nb {

RegionEdgeColour EdgeColourOf(const ShapesData& picture, const Shape& shape,
                              const EdgeColouring& colouring) {
    const bool highlighted = !shape.Colored && shape.colorIndex == colouring.selectedIndex;
    if (colouring.layer == EdgeColouring::Layer::Highlight) {
        if (!highlighted) return {{0, 0, 0, 0}, false};
        return {eng::Color32::From(colouring.pattern ? colouring.tint : kHighlightGrey), true};
    }
    if (highlighted && colouring.highlighting) return {{255, 255, 255, 0}, true};
    // A filled region whose index lies outside the palette falls back to white, like an unfilled
    // one.
    const bool paletted = shape.Colored && shape.colorIndex >= 0 &&
                          static_cast<std::size_t>(shape.colorIndex) < picture.colors.size();
    if (!paletted) return {{255, 255, 255, 255}, true};
    return {eng::Color32::From(picture.colors[static_cast<std::size_t>(shape.colorIndex)]), true};
}

void EdgeLayerMesh::Build(eng::MeshBuilder& vh, const ShapesData& picture,
                          const RegionOutline& outline, const PictureFrame& frame,
                          const FringeLook& look, const EdgeColouring& colouring) {
    vh.Clear();
    layer_ = colouring.layer;
    selectedIndex_ = colouring.selectedIndex;
    if (colouring.layer == EdgeColouring::Layer::Highlight) {
        // Only the highlighted regions: every other one has no edge on this layer.
        std::vector<bool> only(picture.shapes.size());
        for (std::size_t r = 0; r < only.size(); ++r)
            only[r] = EdgeColourOf(picture, picture.shapes[r], colouring).inner;
        layout_ = AddEdgeFringes(vh, picture, outline, frame, look, &only);
    } else {
        layout_ = AddEdgeFringes(vh, picture, outline, frame, look);
    }
    colours_.assign(layout_.RegionCount(), {});
    // A default colour could equal the wanted one, so this flag, not the value, forces the first
    // rewrite.
    known_.assign(layout_.RegionCount(), false);
    built_ = true;
}

bool EdgeLayerMesh::BuiltForOther(const EdgeColouring& colouring) const {
    if (colouring.layer != layer_) return true;
    // The canvas layer has bands for every region, so another selection there needs only Recolour.
    return layer_ == EdgeColouring::Layer::Highlight && colouring.selectedIndex != selectedIndex_;
}

std::size_t EdgeLayerMesh::Recolour(eng::MeshBuilder& vh, const ShapesData& picture,
                                    const EdgeColouring& colouring) {
    if (!built_) return 0;
    const std::size_t regions = std::min(layout_.RegionCount(), picture.shapes.size());
    std::size_t rewritten = 0;
    for (std::size_t r = 0; r < regions; ++r) {
        const RegionEdgeColour colour = EdgeColourOf(picture, picture.shapes[r], colouring);
        if (known_[r] && colours_[r] == colour) continue;
        SetRegionFringe(vh, layout_, r, colour.colour, colour.inner);
        colours_[r] = colour;
        known_[r] = true;
        ++rewritten;
    }
    return rewritten;
}

// layer_ and selectedIndex_ keep their old values, and BuiltForOther does not look at built_, so
// after a reset Built is the one to ask.
void EdgeLayerMesh::Reset() {
    layout_ = {};
    colours_.clear();
    known_.clear();
    built_ = false;
}

}  // namespace nb
