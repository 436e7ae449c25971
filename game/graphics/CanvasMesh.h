#pragma once
// The mesh of one colouring canvas layer: every region of the picture as coloured
// triangles in one flat mesh, optionally over a black backing quad.
//
// Three looks share it. The canvas draws each region in its palette colour when filled and
// white otherwise. The highlight overlay draws the unfilled regions of the selected colour
// in grey (0.8) or, in pattern mode with a texture, in the tint with UVs that tile the
// pattern from the rectangle's centre; everything else is transparent. The special overlay
// shows the painted texture, stretched once over the picture, inside filled regions and is
// transparent elsewhere. Every region is emitted in every look, so the layers always have
// the same vertex and triangle counts (apart from the backing quad).
//
// CanvasGraphic builds its mesh through this; benchmarks and tests call it directly.

#include "engine/core/Math.h"
#include "engine/render/MeshBuilder.h"
#include "game/graphics/PictureFrame.h"
#include "picture/ShapesData.h"

namespace nb {

// What a canvas layer draws, besides the picture and its frame.
struct CanvasLook {
    bool addBackground = false;             // emit the black backing quad first
    bool isHighlight = false;               // highlight overlay
    bool isSpecial = false;                 // special overlay (ignored when isHighlight is set)
    bool zoneEffect = false;                // highlight with the texture and tint instead of grey
    bool hasTexture = false;                // the layer has a texture to sample
    eng::Color tint = eng::Color::White();  // the layer's tint colour
    eng::Rect uvRect{0, 0, 1, 1};           // the layer's UV rectangle (width, height used)
};

// The grey of a highlighted region without the pattern.
inline constexpr eng::Color kHighlightGrey{0.8f, 0.8f, 0.8f, 1.0f};

// (point.x / W * uvWidth, point.y / H * uvHeight); the UV rectangle's offsets are not added.
eng::Vec2 CanvasUV(eng::Vec2 point, const PictureFrame& frame, const eng::Rect& uvRect);

// The UVs the highlight pattern takes over the whole picture (image corners (0, 0) to
// (imageWidth, imageHeight)), whichever regions are highlighted.
eng::Rect PatternUVBounds(const PictureFrame& frame, const eng::Rect& uvRect);

// Adds the backing quad of a W x H rectangle: corners (0, 0), (0, H), (W, H), (W, 0) minus
// the pivot offset, opaque black, UV = the pivot offset on all four; triangles (0, 1, 2)
// and (0, 2, 3) relative to the builder's current vertex count.
void AddBackingQuad(eng::MeshBuilder& vh, float width, float height, eng::Vec2 pivotOffset);

// Appends every region of picture to vh (which the caller has cleared) in the given look;
// selectedIndex is the selected palette index the highlight follows.
void AddCanvasRegions(eng::MeshBuilder& vh, const ShapesData& picture, int selectedIndex,
                      const PictureFrame& frame, const CanvasLook& look);

// Clears vh and fills it with the whole layer: the backing quad when the look asks for it,
// then every region. An empty picture (no shapes) leaves vh empty.
void BuildCanvasMesh(eng::MeshBuilder& vh, const ShapesData& picture, int selectedIndex,
                     const PictureFrame& frame, const CanvasLook& look);

}  // namespace nb
