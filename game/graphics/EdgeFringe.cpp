/*
 * Builds translucent quads along region edges and recolours them later without moving them.
 * AddEdgeFringes first collects one band per usable edge, noting where each region's run begins,
 * and only then appends eight vertices and twelve indices per band, when the final count is known.
 * SetRegionFringe relies on that fixed stride and on the returned FringeLayout, so the fringe's
 * vertices must keep their places in the builder between the two calls. PixelsPerUnit supplies the
 * scale that makes the band's width a screen measure.
 */
#include "game/graphics/EdgeFringe.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace nb {
namespace {

// c0 + a (c1 - c0) + b (c2 - c1), channel by channel.
eng::Color32 Blend(eng::Color32 c0, float a, eng::Color32 c1, float b, eng::Color32 c2) {
    auto channel = [&](std::uint8_t eng::Color32::*m) {
        const float v = static_cast<float>(c0.*m) +
                        a * (static_cast<float>(c1.*m) - static_cast<float>(c0.*m)) +
                        b * (static_cast<float>(c2.*m) - static_cast<float>(c1.*m));
        return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    return {channel(&eng::Color32::r), channel(&eng::Color32::g), channel(&eng::Color32::b),
            channel(&eng::Color32::a)};
}

eng::Color32 WithAlpha(eng::Color32 c, float alpha) {
    // Halves round up: 255 at 0.5 is 127.5 and becomes 128. The factor must stay within 0 to 1 for
    // the result to fit a byte.
    c.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(c.a) * alpha));
    return c;
}

}  // namespace

eng::Color32 BackingColours::At(const PictureFrame& frame, eng::Vec2 p) const {
    // u and v are p's fractions of the width and height from the lower-left corner, clamped for
    // points outside; an empty side gives 0 instead of a division by zero.
    const eng::Vec2 offset = frame.PivotOffset();
    const float u = frame.width > 0 ? std::clamp((p.x + offset.x) / frame.width, 0.0f, 1.0f) : 0;
    const float v = frame.height > 0 ? std::clamp((p.y + offset.y) / frame.height, 0.0f, 1.0f) : 0;
    // Triangle 0-1-2 holds the upper-left half (v >= u), 0-2-3 the lower-right one.
    if (v >= u) return Blend(corners[0], v, corners[1], u, corners[2]);
    // On the diagonal, where u equals v, both formulas reduce to c0 + u (c2 - c0), so the halves
    // meet without a step. With u 0.75 and v 0.25 this one mixes a quarter of corner 0, half of
    // corner 3 and a quarter of corner 2.
    return Blend(corners[0], u, corners[3], v, corners[2]);
}

FringeLayout AddEdgeFringes(eng::MeshBuilder& vh, const ShapesData& picture,
                            const RegionOutline& outline, const PictureFrame& frame,
                            const FringeLook& look, const std::vector<bool>* only) {
    FringeLayout layout;
    layout.firstVertex = vh.currentVertCount();
    const std::size_t shapes = std::min(outline.ShapeCount(), picture.shapes.size());
    layout.firstBand.assign(shapes + 1, 0);
    // A layout returned here has all its starts at 0, so later recolouring finds no bands; a scale
    // of 0 would divide by zero below.
    if (shapes == 0 || look.pixelsPerUnit.x <= 0 || look.pixelsPerUnit.y <= 0) return layout;
    const eng::Vec2 offset = frame.PivotOffset();
    const float x0 = -offset.x, x1 = frame.width - offset.x;
    const float y0 = -offset.y, y1 = frame.height - offset.y;
    const float half = look.width / 2;
    const eng::Color32 edgeColour = WithAlpha(look.regionColour, 0.5f);
    const eng::Color32 clearColour = WithAlpha(look.regionColour, 0.0f);

    // Both halves of an edge: its ends a and b, and the offset d of half the band outward.
    struct Band {
        eng::Vec2 a, b, d;
    };
    std::vector<Band> bands;
    bands.reserve(outline.EdgeCount());
    for (std::size_t s = 0; s < shapes; ++s) {
        // Noted before the skip, so that a region without bands gets an empty range: 3, 0 and 2
        // bands give starts 0, 3, 3 and the end mark 5.
        layout.firstBand[s] = static_cast<std::uint32_t>(bands.size());
        if (only && (s >= only->size() || !(*only)[s])) continue;
        const Shape& shape = picture.shapes[s];
        const eng::Vec2 origin{static_cast<float>(shape.bounds.minX),
                               static_cast<float>(shape.bounds.minY)};
        for (const BoundaryEdge& e : outline.EdgesOf(s)) {
            if (e.from >= shape.vertices.size() || e.to >= shape.vertices.size()) continue;
            const eng::Vec2 pa = shape.vertices[e.from], pb = shape.vertices[e.to];
            const eng::Vec3 a = frame.ToLocal({pa.x + origin.x, pa.y + origin.y});
            const eng::Vec3 b = frame.ToLocal({pb.x + origin.x, pb.y + origin.y});
            // The outward normal in pixels: the right-hand side of a -> b.
            const float dx = (b.x - a.x) * look.pixelsPerUnit.x;
            const float dy = (b.y - a.y) * look.pixelsPerUnit.y;
            const float length = std::sqrt(dx * dx + dy * dy);
            if (length <= 0) continue;
            // Each component is divided back into local units by its own scale, so the band is
            // equally wide on screen under uneven scaling. At 2 pixels per unit and width 1, an
            // edge from (0, 0) to (10, 0) gives d = (0, -0.25), half a pixel.
            const eng::Vec2 d{dy / length * half / look.pixelsPerUnit.x,
                              -dx / length * half / look.pixelsPerUnit.y};
            bands.push_back({{a.x, a.y}, {b.x, b.y}, d});
        }
    }
    layout.firstBand[shapes] = static_cast<std::uint32_t>(bands.size());
    layout.bandCount = bands.size();
    if (bands.empty()) return layout;
    // Applied to the faded corners only: along the rectangle's border the outer half is squeezed
    // flat rather than drawn outside.
    auto inside = [&](eng::Vec2 p) {
        return eng::Vec3{std::clamp(p.x, x0, x1), std::clamp(p.y, y0, y1), 0};
    };
    auto vertex = [&](eng::Vec3 p, eng::Color32 colour) {
        return eng::MeshVertex{
            p,
            colour,
            {p.x * look.uvScale.x + look.uvOffset.x, p.y * look.uvScale.y + look.uvOffset.y}};
    };
    const std::size_t count = bands.size();
    const std::span<eng::MeshVertex> verts = vh.AppendVertices(count * 8);
    const int base = layout.firstVertex;
    const std::span<int> indices = vh.AppendIndices(count * 12);
    for (std::size_t i = 0; i < count; ++i) {
        const Band& band = bands[i];
        const eng::Vec2 oa{band.a.x + band.d.x, band.a.y + band.d.y};
        const eng::Vec2 ob{band.b.x + band.d.x, band.b.y + band.d.y};
        const eng::Vec2 ia{band.a.x - band.d.x, band.a.y - band.d.y};
        const eng::Vec2 ib{band.b.x - band.d.x, band.b.y - band.d.y};
        const eng::Vec3 a{band.a.x, band.a.y, 0}, b{band.b.x, band.b.y, 0};
        // The outer halves first, then the inner halves (see the header).
        eng::MeshVertex* outer = &verts[i * 4];
        outer[0] = vertex(a, edgeColour);
        outer[1] = vertex(b, edgeColour);
        outer[2] = vertex(inside(ob), clearColour);
        outer[3] = vertex(inside(oa), clearColour);
        const eng::Color32 backA = look.backing.At(frame, band.a);
        const eng::Color32 backB = look.backing.At(frame, band.b);
        // Inner halves start after all the outer ones: with 3 bands, band 1 has its outer half at
        // vertex 4 and its inner half at 16, counted from the fringe's start.
        eng::MeshVertex* inner = &verts[(count + i) * 4];
        inner[0] = vertex(a, WithAlpha(backA, 0.5f));
        inner[1] = vertex(b, WithAlpha(backB, 0.5f));
        inner[2] = vertex(inside(ib), WithAlpha(backB, 0.0f));
        inner[3] = vertex(inside(ia), WithAlpha(backA, 0.0f));
    }
    for (std::size_t q = 0; q < count * 2; ++q) {
        const int v = base + static_cast<int>(q * 4);
        int* out = &indices[q * 6];
        out[0] = v;
        out[1] = v + 1;
        out[2] = v + 2;
        out[3] = v;
        out[4] = v + 2;
        out[5] = v + 3;
    }
    return layout;
}

void SetRegionFringe(eng::MeshBuilder& vh, const FringeLayout& layout, std::size_t region,
                     eng::Color32 colour, bool inner) {
    if (region >= layout.RegionCount()) return;
    const std::span<eng::MeshVertex> verts = vh.EditVertices();
    const std::size_t first = layout.firstBand[region], last = layout.firstBand[region + 1];
    const auto start = static_cast<std::size_t>(layout.firstVertex);
    if (start + layout.bandCount * 8 > verts.size()) return;  // not this builder's fringe
    const eng::Color32 edge = WithAlpha(colour, 0.5f), clear = WithAlpha(colour, 0.0f);
    // The backing beneath is opaque: its half-strength alpha is that of an opaque colour.
    const std::uint8_t innerAlpha = inner ? WithAlpha({0, 0, 0, 255}, 0.5f).a : 0;
    for (std::size_t band = first; band < last; ++band) {
        eng::MeshVertex* outer = &verts[start + band * 4];
        outer[0].color = edge;
        outer[1].color = edge;
        outer[2].color = clear;
        outer[3].color = clear;
        // Only the alpha of the two edge corners changes: the backing colour from the build stays,
        // so a hidden inner half can be shown again, and the faded corners are at 0 already.
        eng::MeshVertex* in = &verts[start + (layout.bandCount + band) * 4];
        in[0].color.a = innerAlpha;
        in[1].color.a = innerAlpha;
    }
}

eng::Vec2 PixelsPerUnit(const eng::Graphic& graphic) {
    const eng::Canvas* canvas = graphic.GetCanvas();
    if (!canvas) return {1, 1};
    const eng::Vec3 canvasScale = canvas->transform().WorldScale();
    const eng::Vec3 scale = graphic.transform().WorldScale();
    const float ppu = canvas->PixelsPerUnit();
    // Dividing by the canvas's scale leaves the graphic's scale within it: 0.02 over 0.01 at 2
    // pixels per unit gives 4. A mirrored graphic must count as positive, since AddEdgeFringes
    // adds nothing for a negative scale.
    auto ratio = [](float s, float c) { return c != 0 ? std::abs(s / c) : std::abs(s); };
    return {ppu * ratio(scale.x, canvasScale.x), ppu * ratio(scale.y, canvasScale.y)};
}

}  // namespace nb
