#pragma once
// CanvasGraphic: the colouring canvas graphic. A raw image whose mesh is the open picture,
// rebuilt whole from the colouring screen's controller (openPicture) every time the
// graphic is marked dirty. One class serves the three stacked layers of the screen:
//
//   canvas     Setup(true, false, false, false): black backing, regions in their palette
//              colour when filled and white otherwise
//   highlight  Setup(false, true, false, zone): unfilled regions of the selected colour in
//              grey, or with the texture and tint when zone is set; transparent elsewhere
//   special    Setup(false, false, true, false): the painted texture inside filled regions
//
// The graphic keeps no picture of its own; see CanvasMesh.h for the meshes.
// Main-thread use only.

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/RawImage.h"
#include "game/graphics/OpenPicture.h"

namespace nb {

class CanvasGraphic : public eng::RawImage {
  public:
    // The open picture and selected colour, given by the screen that builds the graphic;
    // without one the graphic shows no picture.
    OpenPictureSource openPicture;
    bool addBackground = false;  // emit the black backing quad before the regions
    bool isHighlight = false;    // highlight-overlay mode
    bool isSpecial = false;      // special-overlay mode (ignored when isHighlight is set)
    bool zoneEffect = false;     // highlight with the texture and tint instead of plain grey

    // Stores the four flags; a highlight without zone effect also loses its texture. Does
    // not ask for a rebuild.
    void Setup(bool BlackBackground, bool Highlight, bool special, bool zone);
    // Marks the whole graphic dirty (layout, vertices, material): it rebuilds before the
    // next frame is drawn.
    void set();
    // Adds the black backing quad over the rectangle to vh.
    void AddBlackBackground(eng::MeshBuilder& vh, eng::Vec2 pivotOffset) const;
    // (point.x / W * uvWidth, point.y / H * uvHeight) of the rectangle and the UV rectangle.
    eng::Vec2 GetUV(eng::Vec2 point) const;

    // In pattern mode, the UVs of the whole picture's rectangle (whichever regions are
    // highlighted), so that fills never re-tile the pattern; in special mode the UV
    // rectangle's span; none otherwise.
    std::optional<eng::Rect> UVBounds() const override;

  protected:
    void OnPopulateMesh(eng::MeshBuilder& vh) override;
};

}  // namespace nb
