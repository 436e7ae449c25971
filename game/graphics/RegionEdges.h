#pragma once
// RegionEdges: the graphic of one soft-edge layer of the colouring screen (EdgeLayer.h), laid
// over the same rectangle as the canvas layer it smooths and drawn after it:
//
//   canvas edges     Setup(false, false): over the canvas (and the special overlay)
//   highlight edges  Setup(true, zone): over the highlight overlay; with zone set and a
//                    texture it draws the highlight's pattern in its tint, as the overlay
//                    does, otherwise the plain grey (and the texture is removed, as there)
//
// Like the canvas layers it reads the open picture and the selected colour at every rebuild
// (OpenPicture.h); the controller marks it dirty with set() wherever it marks those. The
// regions' boundary edges are found once per picture and kept beside it (RegionOutline.h).
// The geometry follows the screen's pixels per unit: when a zoom has changed them by more
// than kZoomTolerance, MeshIsStale asks for a rebuild so that the fringe stays about a pixel
// wide. A renderer that puts vertices on whole pixels (the software one) would collapse a
// band that narrow into a hard edge or a stray line, depending on the edge's direction: there
// the band is kSnappedWidth pixels wide instead. The graphic edits its mesh in place between
// rebuilds: it takes no renderer tint.
// Main-thread use only.

#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/RawImage.h"
#include "game/graphics/EdgeLayer.h"
#include "game/graphics/OpenPicture.h"
#include "game/graphics/PictureFrame.h"
#include "game/graphics/RegionOutline.h"
#include "picture/ShapesData.h"

namespace nb {

class RegionEdges : public eng::RawImage {
  public:
    // The share by which the pixels per unit may drift before the geometry is rebuilt.
    static constexpr float kZoomTolerance = 0.15f;
    // The fringe's width across an edge, in screen pixels, and where vertices snap to pixels.
    static constexpr float kWidth = 1.0f;
    static constexpr float kSnappedWidth = 1.5f;

    // The open picture and selected colour, given by the screen that builds the graphic;
    // without one the graphic shows no picture.
    OpenPictureSource openPicture;
    bool isHighlight = false;  // the highlight's edges instead of the canvas's
    bool zoneEffect = false;   // the highlight's edges draw its pattern

    // Stores the mode; highlight edges without zone effect lose their texture. Does not ask
    // for a rebuild.
    void Setup(bool highlight, bool zone);
    // Marks the graphic dirty: its colours are brought up to date before the next frame.
    void set();

    // The pattern's UVs over the whole picture in pattern mode (as the highlight overlay's);
    // none otherwise.
    std::optional<eng::Rect> UVBounds() const override;
    // True when the screen's pixels per unit have drifted past kZoomTolerance since the
    // geometry was built.
    bool MeshIsStale() const override;

  protected:
    void OnPopulateMesh(eng::MeshBuilder& vh) override;

  private:
    bool Patterned() const;
    float FringeWidth() const;

    EdgeLayerMesh layer_;
    std::shared_ptr<const RegionOutline> outline_;
    const ShapesData* picture_ = nullptr;  // the picture outline_ and the geometry belong to
    PictureFrame frame_;                   // the frame the geometry was built for
    eng::Vec2 pixelsPerUnit_{0, 0};        // and the pixels per unit
    bool patterned_ = false;               // and whether it samples the pattern
};

}  // namespace nb
