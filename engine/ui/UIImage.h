#pragma once
// UIImage: an interface image -- a texture (its "sprite"; none: plain white) tinted by the
// colour, drawn over the rectangle.
//
//   Simple  the whole texture over the rectangle (with preserve aspect: the largest box of
//           the texture's proportions inside the rectangle, placed by the pivot)
//   Filled  only the share fill amount of it (see ImageFill.h: horizontal, vertical, or
//           radial 360 from an origin, clockwise or not)
// Its preferred layout size is the texture's size in pixels. Tweens animate the fill amount
// through SetFillAmount with Watch() as the target's liveness.
// Main-thread use only.

#include "engine/core/Handle.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/LayoutInterfaces.h"

namespace eng {

class UIImage : public Graphic, public ILayoutElement {
  public:
    enum class Type { Simple, Filled };

    // The texture shown (not owned).
    // The getters stay beside their setters: they read the settings back.
    Texture* Sprite() const { return sprite_.Get(); }
    void SetSprite(Texture* texture);

    Type GetType() const { return type_; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right,
    // 2 top, 3 left.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1

    const Texture* MainTexture() const override { return sprite_.Get(); }

    float PreferredWidth() const override;
    float PreferredHeight() const override;

  protected:
    void OnPopulateMesh(MeshBuilder& vh) override;

  private:
    Rect DrawingRect() const;

    Handle<Texture> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace eng
