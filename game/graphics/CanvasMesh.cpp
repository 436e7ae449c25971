/*
 * Turns a picture into one flat vertex and index list for a canvas layer. BuildCanvasMesh clears
 * the builder, optionally adds the backing quad, then AddCanvasRegions picks a colour and a UV
 * rule per region and appends its vertices and rebased indices. Indices are relative to the whole
 * builder, so everything appended earlier shifts the regions after it. PatternUVBounds repeats the
 * UV arithmetic of the pattern rule, so the two must change together.
 */
#include "game/graphics/CanvasMesh.h"

#include <cstddef>
#include <span>

namespace nb {
namespace {

// How one region's vertices are coloured and mapped, decided once per region.
enum class VertexRule {
    Solid,      // one colour, UV (0, 0)
    PatternUV,  // the tint, UV from the rectangle's centre (highlight pattern)
    PaintedUV,  // white, UV stretched over the picture (special overlay)
};

}  // namespace

eng::Vec2 CanvasUV(eng::Vec2 point, const PictureFrame& frame, const eng::Rect& uvRect) {
    return {point.x / frame.width * uvRect.width, point.y / frame.height * uvRect.height};
}

// Adds the same half-rectangle shift as the pattern vertices get. With a rectangle 100 wide, a
// picture 400 wide and a UV width of 1, low.x is 50 / 100 = 0.5 and high.x is 450 / 100 = 4.5, so
// the span is 4.
eng::Rect PatternUVBounds(const PictureFrame& frame, const eng::Rect& uvRect) {
    const eng::Vec2 half{frame.width / 2, frame.height / 2};
    const eng::Vec2 low = CanvasUV(half, frame, uvRect);
    const eng::Vec2 high =
        CanvasUV(eng::Vec2{frame.imageWidth, frame.imageHeight} + half, frame, uvRect);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void AddBackingQuad(eng::MeshBuilder& vh, float width, float height, eng::Vec2 offset) {
    const eng::Color32 black = eng::Color32::From(eng::Color::Black());
    const int base = vh.currentVertCount();
    vh.AddVert({0 - offset.x, 0 - offset.y, 0}, black, offset);
    vh.AddVert({0 - offset.x, height - offset.y, 0}, black, offset);
    vh.AddVert({width - offset.x, height - offset.y, 0}, black, offset);
    vh.AddVert({width - offset.x, 0 - offset.y, 0}, black, offset);
    vh.AddTriangle(base + 0, base + 1, base + 2);
    vh.AddTriangle(base + 0, base + 2, base + 3);
}

void AddCanvasRegions(eng::MeshBuilder& vh, const ShapesData& picture, int selectedIndex,
                      const PictureFrame& frame, const CanvasLook& look) {
    const eng::Color32 transparent = eng::Color32::From(eng::Color::Clear());
    const eng::Color32 white = eng::Color32::From(eng::Color::White());
    const eng::Color32 grey = eng::Color32::From(kHighlightGrey);
    const eng::Color32 tint = eng::Color32::From(look.tint);
    const eng::Vec2 halfRect{frame.width / 2, frame.height / 2};

    // Sized once, exactly: a first rebuild of a large picture grows nothing twice.
    std::size_t vertices = 0, indices = 0;
    for (const Shape& s : picture.shapes) {
        vertices += s.vertices.size();
        indices += s.triangles.size();
    }
    vh.Reserve(static_cast<std::size_t>(vh.currentVertCount()) + vertices,
               static_cast<std::size_t>(vh.currentIndexCount()) + indices);

    // Number of the current region's first vertex. After a backing quad it starts at 4; a first
    // region of 6 vertices moves it to 10, where index 2 of the second region becomes 12.
    int base = vh.currentVertCount();
    for (const Shape& s : picture.shapes) {
        // The sign is tested before the cast, which would turn a negative index into a huge one. A
        // filled region with no usable palette entry falls back to white.
        const bool paletted = s.Colored && s.colorIndex >= 0 &&
                              static_cast<std::size_t>(s.colorIndex) < picture.colors.size();
        const eng::Color32 baseColour =
            paletted ? eng::Color32::From(picture.colors[static_cast<std::size_t>(s.colorIndex)])
                     : white;

        VertexRule rule = VertexRule::Solid;
        eng::Color32 colour = baseColour;
        if (look.isHighlight) {
            if (s.colorIndex != selectedIndex || s.Colored) {
                colour = transparent;
            } else if (look.zoneEffect && look.hasTexture) {
                rule = VertexRule::PatternUV;
                colour = tint;
            } else {
                colour = grey;
            }
        } else if (look.isSpecial) {
            // A region without a palette colour never shows the painting.
            if (s.Colored && s.colorIndex >= 0 && look.hasTexture) {
                rule = VertexRule::PaintedUV;
                colour = white;
            } else {
                colour = transparent;
            }
        }

        // Written straight into the builder, over the previous rebuild's values: a rebuild of
        // a large picture is bound by memory traffic, and its triangles never change.
        const eng::Vec2 origin{static_cast<float>(s.bounds.minX),
                               static_cast<float>(s.bounds.minY)};
        // Each branch below must write exactly one vertex per source vertex, with position, colour
        // and UV all set, because the slots may still hold the previous rebuild's values.
        eng::MeshVertex* v = vh.AppendVertices(s.vertices.size()).data();
        if (rule == VertexRule::Solid) {
            for (const eng::Vec2& q : s.vertices) *v++ = {frame.ToLocal(q + origin), colour, {}};
        } else if (rule == VertexRule::PatternUV) {
            for (const eng::Vec2& q : s.vertices) {
                const eng::Vec2 p = q + origin;
                *v++ = {frame.ToLocal(p), colour, CanvasUV(p + halfRect, frame, look.uvRect)};
            }
        } else {
            for (const eng::Vec2& q : s.vertices) {
                const eng::Vec2 p = q + origin;
                // Scales the point from picture to rectangle units, which CanvasUV divides out
                // again: x 100 in a picture 400 wide gives 0.25 of the UV width, whatever the
                // rectangle's size.
                const eng::Vec2 uv = CanvasUV(
                    {p.x / frame.imageWidth * frame.width, p.y / frame.imageHeight * frame.height},
                    frame, look.uvRect);
                *v++ = {frame.ToLocal(p), colour, uv};
            }
        }
        // Drops a trailing partial triangle: 8 indices give 6.
        const std::size_t n = s.triangles.size() - s.triangles.size() % 3;
        const std::span<int> out = vh.AppendIndices(n);
        for (std::size_t i = 0; i < n; ++i) eng::StoreIfChanged(out[i], base + s.triangles[i]);
        base += static_cast<int>(s.vertices.size());
    }
}

void BuildCanvasMesh(eng::MeshBuilder& vh, const ShapesData& picture, int selectedIndex,
                     const PictureFrame& frame, const CanvasLook& look) {
    // Clearing comes before the empty check so that a picture without shapes doesn't keep the last
    // mesh.
    vh.Clear();
    if (picture.shapes.empty()) return;
    if (look.addBackground) AddBackingQuad(vh, frame.width, frame.height, frame.PivotOffset());
    AddCanvasRegions(vh, picture, selectedIndex, frame, look);
}

}  // namespace nb
