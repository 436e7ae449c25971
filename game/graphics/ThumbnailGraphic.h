#pragma once
// ThumbnailGraphic: the thumbnail graphic of a picture tile. A raw image without a texture
// whose mesh is the picture it was handed, every region white, over a black backing quad
// or, for a special picture, over a quad with a four-corner colour gradient. It never shows
// progress: a region's fill flag and colour are not read.
//
// Along every boundary edge of the regions it adds a soft band about a pixel wide
// (EdgeFringe.h), so that the drawing's lines stay continuous at tile size; the boundary
// edges are found once per picture and kept beside it (RegionOutline.h).
//
// The picture maps onto the rectangle as the canvas does (PictureFrame.h). The gradient's
// corner colours (lower-left, upper-left, upper-right, lower-right) are drawn anew at every
// Setup from the engine's shared random source: bright, opaque colours.
//
// A thumbnail is tens of thousands of small triangles that change only when it is set up
// again, so its drawing is kept as a picture (eng::DrawingCache) and each frame draws that.
// Main-thread use only.

#include <array>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/RawImage.h"
#include "game/graphics/RegionOutline.h"
#include "picture/ShapesData.h"

namespace nb {

class ThumbnailGraphic : public eng::RawImage {
  public:
    ThumbnailGraphic() { SetDrawingCached(true); }

    bool addGradient = false;                      // gradient backing instead of black
    std::shared_ptr<ShapesData> data;              // the picture drawn; shared, never changed
    std::array<eng::Color, 4> gradient{};          // corner colours of the gradient backing
    std::shared_ptr<const RegionOutline> outline;  // data's boundary edges, once drawn

    // Shows dt (none: an enabled graphic that draws nothing), with the gradient backing when
    // GradientBg; draws new gradient colours and asks for a rebuild.
    void Setup(std::shared_ptr<ShapesData> dt, bool GradientBg);
    // Drops the picture, disables the graphic and asks for a rebuild.
    void Clear();
    // The black backing quad over the rectangle.
    void AddBlackBackground(eng::MeshBuilder& vh, eng::Vec2 pivotOffset) const;
    // The gradient backing quad over the rectangle, in the colours of gradient.
    void AddGradientBG(eng::MeshBuilder& vh, eng::Vec2 pivotOffset) const;

  protected:
    void OnPopulateMesh(eng::MeshBuilder& vh) override;
};

}  // namespace nb
