/*
 * Turns the open picture into a UI mesh: each rebuild reads the picture afresh, packs the stored
 * flags with the widget's texture, tint and UV rectangle into a look, and hands both to
 * BuildCanvasMesh. Flags changed through Setup show only after a rebuild, which set() requests.
 */
#include "game/graphics/CanvasGraphic.h"

#include "game/graphics/CanvasMesh.h"
#include "game/graphics/OpenPicture.h"
#include "game/graphics/PictureFrame.h"

namespace nb {

void CanvasGraphic::Setup(bool BlackBackground, bool Highlight, bool special, bool zone) {
    addBackground = BlackBackground;
    isHighlight = Highlight;
    isSpecial = special;
    zoneEffect = zone;
    // Plain-grey highlighting draws untextured.
    if (Highlight && !zone) SetTexture(nullptr);
}

void CanvasGraphic::set() {
    SetAllDirty();
}

void CanvasGraphic::AddBlackBackground(eng::MeshBuilder& vh, eng::Vec2 pivotOffset) const {
    const eng::Vec2 size = rectTransform().Size();
    AddBackingQuad(vh, size.x, size.y, pivotOffset);
}

eng::Vec2 CanvasGraphic::GetUV(eng::Vec2 point) const {
    const eng::Vec2 size = rectTransform().Size();
    const eng::Rect uv = UVRect();
    // Needs a rectangle of non-zero size. With a unit UV rectangle, (50, 25) in 200 x 100 gives
    // (0.25, 0.25).
    return {point.x / size.x * uv.width, point.y / size.y * uv.height};
}

std::optional<eng::Rect> CanvasGraphic::UVBounds() const {
    const eng::Rect uv = UVRect();
    // Tested before isSpecial, so highlight wins when both flags are set.
    if (isHighlight) {
        if (!zoneEffect) return std::nullopt;
        const OpenPicture open = ReadOpenPicture(openPicture);
        if (open.picture == nullptr) return std::nullopt;
        return PatternUVBounds(PictureFrame::Of(rectTransform(), *open.picture), uv);
    }
    if (isSpecial) return eng::Rect{0, 0, uv.width, uv.height};
    return std::nullopt;
}

void CanvasGraphic::OnPopulateMesh(eng::MeshBuilder& vh) {
    if (!IsActiveAndEnabled()) return;
    // Cleared before the picture check, so a closed or empty picture leaves no stale mesh.
    vh.Clear();
    // Holding the result in a local keeps a shared picture alive, through its owner, until the
    // mesh is built.
    const OpenPicture open = ReadOpenPicture(openPicture);
    if (open.picture == nullptr || open.picture->shapes.empty()) return;

    CanvasLook look;
    look.addBackground = addBackground;
    look.isHighlight = isHighlight;
    look.isSpecial = isSpecial;
    look.zoneEffect = zoneEffect;
    look.hasTexture = GetTexture() != nullptr || GetRenderTexture() != nullptr;
    look.tint = GetColor();
    look.uvRect = UVRect();
    BuildCanvasMesh(vh, *open.picture, open.selectedIndex,
                    PictureFrame::Of(rectTransform(), *open.picture), look);
}

}  // namespace nb
