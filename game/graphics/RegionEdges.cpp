/*
 * Keeps a soft-edge mesh between rebuilds and redoes only what changed. A rebuild reads the open
 * picture, gets its outline and compares picture, frame, scale and mode with those of the last
 * build: a difference builds the geometry again, while colours are refreshed either way. The
 * compared values are stored together after a build, so the staleness check measures drift from
 * the scale the mesh was made for.
 */
#include "game/graphics/RegionEdges.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UISystem.h"
#include "game/graphics/CanvasMesh.h"
#include "game/graphics/EdgeFringe.h"
#include "game/graphics/OpenPicture.h"

namespace nb {
namespace {

bool SameFrame(const PictureFrame& a, const PictureFrame& b) {
    return a.width == b.width && a.height == b.height && a.pivot.x == b.pivot.x &&
           a.pivot.y == b.pivot.y && a.imageWidth == b.imageWidth && a.imageHeight == b.imageHeight;
}

bool Drifted(float now, float built) {
    // Relative to the built scale: a mesh built at 2 pixels per unit lasts from about 1.7 to 2.3.
    // A built scale of 0 or less counts as drifted, which also keeps it from serving as a
    // reference.
    return built <= 0 || std::abs(now - built) > RegionEdges::kZoomTolerance * built;
}

// The UV mapping of local positions that puts the highlight's pattern where the overlay
// puts it: the picture point p of a local position, then ((p + W / 2) / W) * the UV size.
void PatternMapping(const PictureFrame& frame, const eng::Rect& uv, FringeLook& look) {
    const eng::Vec2 offset = frame.PivotOffset();
    // The frame size divides twice: once to turn a local position into a picture point, once more
    // because the pattern repeats the overlay's division by W. The half UV size in the offset is
    // what remains of its W / 2 term.
    const float sx = frame.imageWidth * uv.width / (frame.width * frame.width);
    const float sy = frame.imageHeight * uv.height / (frame.height * frame.height);
    look.uvScale = {sx, sy};
    look.uvOffset = {offset.x * sx + uv.width / 2, offset.y * sy + uv.height / 2};
}

}  // namespace

void RegionEdges::Setup(bool highlight, bool zone) {
    isHighlight = highlight;
    zoneEffect = zone;
    if (highlight && !zone) SetTexture(nullptr);
}

void RegionEdges::set() {
    SetVerticesDirty();
}

float RegionEdges::FringeWidth() const {
    const eng::UISystem* ui = eng::FindUISystem(engine());
    const eng::Renderer* renderer = ui ? ui->GetRenderer() : nullptr;
    // Without a UI system or renderer to ask, the narrow width applies.
    return renderer && renderer->SnapsVerticesToPixels() ? kSnappedWidth : kWidth;
}

bool RegionEdges::Patterned() const {
    return isHighlight && zoneEffect && (GetTexture() != nullptr || GetRenderTexture() != nullptr);
}

std::optional<eng::Rect> RegionEdges::UVBounds() const {
    if (!Patterned()) return std::nullopt;
    const OpenPicture open = ReadOpenPicture(openPicture);
    if (open.picture == nullptr) return std::nullopt;
    return PatternUVBounds(PictureFrame::Of(rectTransform(), *open.picture), UVRect());
}

bool RegionEdges::MeshIsStale() const {
    // With no geometry there is no built scale to drift from.
    if (!layer_.Built()) return false;
    const eng::Vec2 ppu = PixelsPerUnit(*this);
    return Drifted(ppu.x, pixelsPerUnit_.x) || Drifted(ppu.y, pixelsPerUnit_.y);
}

void RegionEdges::OnPopulateMesh(eng::MeshBuilder& vh) {
    if (!IsActiveAndEnabled()) return;
    const OpenPicture open = ReadOpenPicture(openPicture);
    if (open.picture == nullptr || open.picture->shapes.empty()) {
        vh.Clear();
        // Forgetting the build along with the mesh makes the next picture start from new geometry
        // instead of recolouring an empty mesh.
        layer_.Reset();
        outline_.reset();
        picture_ = nullptr;
        return;
    }
    const ShapesData& picture = *open.picture;
    // The picture's outline is kept beside it when the screen shares the picture; a picture
    // handed over without its owner gets an outline of its own.
    std::shared_ptr<const RegionOutline> outline = open.owner ? OutlineOf(open.owner) : nullptr;
    if (!outline) {
        outline =
            picture_ == &picture && outline_ ? outline_ : std::make_shared<RegionOutline>(picture);
    }
    const PictureFrame frame = PictureFrame::Of(rectTransform(), picture);
    const eng::Vec2 ppu = PixelsPerUnit(*this);
    const bool patterned = Patterned();
    EdgeColouring colouring;
    colouring.layer = isHighlight ? EdgeColouring::Layer::Highlight : EdgeColouring::Layer::Canvas;
    colouring.selectedIndex = open.selectedIndex;
    colouring.highlighting = open.highlighting;
    colouring.pattern = patterned;
    colouring.tint = GetColor();
    // Frames are compared exactly, since every vertex depends on them; only the scale has a
    // tolerance, as it affects just the band's width.
    if (!layer_.Built() || layer_.BuiltForOther(colouring) || outline != outline_ ||
        picture_ != &picture || !SameFrame(frame, frame_) || Drifted(ppu.x, pixelsPerUnit_.x) ||
        Drifted(ppu.y, pixelsPerUnit_.y) || patterned != patterned_) {
        FringeLook look;
        look.pixelsPerUnit = ppu;
        look.width = FringeWidth();
        if (patterned) PatternMapping(frame, UVRect(), look);
        layer_.Build(vh, picture, *outline, frame, look, colouring);
        outline_ = std::move(outline);
        picture_ = &picture;
        frame_ = frame;
        pixelsPerUnit_ = ppu;
        patterned_ = patterned;
    }
    // Runs after a build too, and alone when only the selection or fill state changed.
    layer_.Recolour(vh, picture, colouring);
}

}  // namespace nb
