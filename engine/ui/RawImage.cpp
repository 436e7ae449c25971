/*
 * Keeps at most one of two picture sources and marks the vertices dirty when a setter changes
 * something.
 */
#include "engine/ui/RawImage.h"

namespace eng {

void RawImage::SetTexture(Texture* texture) {
    // An equal texture may be skipped only while no render texture is set, which would otherwise
    // stay in place.
    if (texture == texture_.Get() && !renderTexture_) return;
    texture_ = Handle<Texture>(texture);
    renderTexture_.Reset();
    SetVerticesDirty();
}

void RawImage::SetRenderTexture(RenderTexture* texture) {
    if (texture == renderTexture_.Get() && !texture_) return;
    renderTexture_ = Handle<RenderTexture>(texture);
    texture_.Reset();
    SetVerticesDirty();
}

void RawImage::SetUVRect(Rect uv) {
    if (uv == uvRect_) return;
    uvRect_ = uv;
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(MeshBuilder& vh) {
    vh.Clear();
    AddQuad(vh, rectTransform().LocalRect(), Color32::From(GetColor()), uvRect_);
}

}  // namespace eng
