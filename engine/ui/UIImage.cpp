/*
 * Keeps an image's settings and turns them into one quad. A setter returns early when nothing
 * changes; otherwise it stores the value and marks the graphic dirty, so OnPopulateMesh refills
 * the mesh later from the settings as they then stand.
 */
#include "engine/ui/UIImage.h"

#include <algorithm>

namespace eng {

void UIImage::SetSprite(Texture* texture) {
    if (texture == sprite_.Get()) return;
    sprite_ = Handle<Texture>(texture);
    SetAllDirty();
}

void UIImage::SetType(Type type) {
    if (type == type_) return;
    type_ = type;
    SetVerticesDirty();
}

void UIImage::SetFillMethod(FillMethod method) {
    if (method == fillMethod_) return;
    fillMethod_ = method;
    SetVerticesDirty();
}

void UIImage::SetFillOrigin(int origin) {
    if (origin == fillOrigin_) return;
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void UIImage::SetFillAmount(float amount) {
    // Clamping comes before the comparison, so a tween that overshoots to 1.2 while the amount is
    // already 1 marks nothing dirty.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

float UIImage::PreferredWidth() const {
    const Texture* t = sprite_.Get();
    return t ? static_cast<float>(t->Width()) : 0.0f;
}

float UIImage::PreferredHeight() const {
    const Texture* t = sprite_.Get();
    return t ? static_cast<float>(t->Height()) : 0.0f;
}

Rect UIImage::DrawingRect() const {
    const RectTransform& rt = rectTransform();
    Rect r = rt.LocalRect();
    const Texture* t = sprite_.Get();
    if (!preserveAspect_ || !t || t->Width() <= 0 || t->Height() <= 0 || r.width <= 0 ||
        r.height <= 0)
        return r;
    const float textureRatio = static_cast<float>(t->Width()) / static_cast<float>(t->Height());
    const float rectRatio = r.width / r.height;
    // The texture is relatively wider than the rectangle, so the width stays and the height
    // shrinks. A 200 x 100 texture in a 100 x 100 rectangle has ratio 2 and gets height 50; with
    // pivot y 0.5 the box moves up by 25.
    if (textureRatio > rectRatio) {
        const float old = r.height;
        r.height = r.width / textureRatio;
        r.y += (old - r.height) * rt.Pivot().y;
    } else {
        const float old = r.width;
        r.width = r.height * textureRatio;
        r.x += (old - r.width) * rt.Pivot().x;
    }
    return r;
}

void UIImage::OnPopulateMesh(MeshBuilder& vh) {
    vh.Clear();
    const Color32 colour = Color32::From(GetColor());
    const Rect r = DrawingRect();
    if (type_ == Type::Filled)
        AddFilledQuad(vh, r, {0, 0, 1, 1}, colour, fillMethod_, fillOrigin_, fillAmount_,
                      fillClockwise_);
    else
        AddQuad(vh, r, colour);
}

}  // namespace eng
