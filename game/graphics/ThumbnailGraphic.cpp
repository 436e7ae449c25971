/*
 * Builds a tile's picture as one mesh: a backing quad, then the regions in white, then the soft
 * bands along their edges. Setup stores the picture and new corner colours and marks the mesh
 * dirty; the rebuild does the drawing and fetches the outline when none is held. Clear drops both
 * picture and outline and disables the graphic until the next Setup.
 */
#include "game/graphics/ThumbnailGraphic.h"

#include "engine/core/Engine.h"
#include "game/graphics/CanvasMesh.h"
#include "game/graphics/EdgeFringe.h"
#include "game/graphics/PictureFrame.h"

namespace nb {
namespace {

constexpr float kMinSaturation = 0.5f;

}  // namespace

void ThumbnailGraphic::Setup(std::shared_ptr<ShapesData> dt, bool GradientBg) {
    addGradient = GradientBg;
    // Compared before dt is moved from. Showing the same picture again keeps its outline; another
    // picture must not inherit one whose vertex indices belong to the old regions.
    if (data != dt) outline.reset();
    data = std::move(dt);
    SetEnabled(true);
    eng::Random& random = engine().random();
    // Any hue, at least half saturation, full brightness. The colours are drawn without a gradient
    // too, so each call advances the shared random source alike.
    for (eng::Color& corner : gradient) corner = random.ColorHSV(0, 1, kMinSaturation, 1, 1, 1);
    SetVerticesDirty();
}

void ThumbnailGraphic::Clear() {
    data.reset();
    outline.reset();
    SetEnabled(false);
    SetVerticesDirty();
}

void ThumbnailGraphic::AddBlackBackground(eng::MeshBuilder& vh, eng::Vec2 pivotOffset) const {
    const eng::Vec2 size = rectTransform().Size();
    AddBackingQuad(vh, size.x, size.y, pivotOffset);
}

void ThumbnailGraphic::AddGradientBG(eng::MeshBuilder& vh, eng::Vec2 pivotOffset) const {
    const eng::Vec2 size = rectTransform().Size();
    // The order matches gradient's corners, and it makes vertices 0 and 2 the diagonal that both
    // triangles share.
    const eng::Vec2 corners[4] = {{0, 0}, {0, size.y}, {size.x, size.y}, {size.x, 0}};
    const int base = vh.currentVertCount();
    for (int i = 0; i < 4; ++i)
        vh.AddVert({corners[i].x - pivotOffset.x, corners[i].y - pivotOffset.y, 0},
                   eng::Color32::From(gradient[static_cast<std::size_t>(i)]), pivotOffset);
    vh.AddTriangle(base, base + 1, base + 2);
    vh.AddTriangle(base, base + 2, base + 3);
}

void ThumbnailGraphic::OnPopulateMesh(eng::MeshBuilder& vh) {
    vh.Clear();
    if (!data || data->shapes.empty()) return;
    const PictureFrame frame = PictureFrame::Of(rectTransform(), *data);
    const eng::Vec2 pivotOffset = frame.PivotOffset();
    if (addGradient)
        AddGradientBG(vh, pivotOffset);
    else
        AddBlackBackground(vh, pivotOffset);
    std::size_t vertices = 4, indices = 6;
    for (const Shape& shape : data->shapes) {
        vertices += shape.vertices.size();
        indices += shape.triangles.size();
    }
    vh.Reserve(vertices, indices);
    const eng::Color32 white{255, 255, 255, 255};
    // The backing quad holds vertices 0 to 3. A region's triangle indices count from its own first
    // vertex, so base moves on by its vertex count: after a first region of 10 vertices the next
    // starts at 14.
    int base = 4;
    for (const Shape& shape : data->shapes) {
        // Region vertices are relative to the lower corner of its bounds; adding it gives picture
        // positions.
        const eng::Vec2 origin{static_cast<float>(shape.bounds.minX),
                               static_cast<float>(shape.bounds.minY)};
        for (const eng::Vec2& v : shape.vertices)
            vh.AddVert(frame.ToLocal({v.x + origin.x, v.y + origin.y}), white, {0, 0});
        for (std::size_t t = 0; t + 2 < shape.triangles.size(); t += 3)
            vh.AddTriangle(base + shape.triangles[t], base + shape.triangles[t + 1],
                           base + shape.triangles[t + 2]);
        base += static_cast<int>(shape.vertices.size());
    }

    if (!outline) outline = OutlineOf(data);
    FringeLook look;
    look.pixelsPerUnit = PixelsPerUnit(*this);
    look.regionColour = white;
    // The bands get the same corner colours as the quad behind them; otherwise the look keeps its
    // default backing.
    if (addGradient) {
        for (std::size_t i = 0; i < 4; ++i)
            look.backing.corners[i] = eng::Color32::From(gradient[i]);
    }
    AddEdgeFringes(vh, *data, *outline, frame, look);
}

}  // namespace nb
