#include "engine/ui/RawImage.h"

namespace eng {

void RawImage::SetTexture(Texture* texture) {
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

void RawImage::SetNativeSize() {
    int w = 0, h = 0;
    if (const Texture* t = texture_.Get()) {
        w = t->Width();
        h = t->Height();
    } else if (const RenderTexture* r = renderTexture_.Get()) {
        w = r->Width();
        h = r->Height();
    } else {
        return;
    }
    RectTransform& rect = rectTransform();
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(
        {static_cast<float>(w) * uvRect_.width, static_cast<float>(h) * uvRect_.height});
}

void RawImage::OnPopulateMesh(MeshBuilder& vh) {
    vh.Clear();
    AddQuad(vh, rectTransform().LocalRect(), Color32::From(GetColor()), uvRect_);
}

}  // namespace eng
