#pragma once
// RawImage: an interface image control that shows a texture (or the content of a render
// texture) with a tint colour over a UV rectangle of it (x, y, width, height; 0, 0, 1, 1 by
// default, v up). With neither texture it is plain white. Game graphics derive from it and
// override OnPopulateMesh to fill the mesh themselves.
// Main-thread use only.

#include "engine/core/Handle.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace eng {

class RawImage : public Graphic {
  public:
    // The texture shown (not owned); setting one clears the render texture and back.
    Texture* GetTexture() const { return texture_.Get(); }
    void SetTexture(Texture* texture);
    RenderTexture* GetRenderTexture() const { return renderTexture_.Get(); }
    // Kept beside its getter: the one way to change what the engine reads there.
    void SetRenderTexture(RenderTexture* texture);

    Rect UVRect() const { return uvRect_; }
    void SetUVRect(Rect uv);

    const Texture* MainTexture() const override { return texture_.Get(); }
    const RenderTexture* MainRenderTexture() const override { return renderTexture_.Get(); }

  protected:
    void OnPopulateMesh(MeshBuilder& vh) override;

  private:
    Handle<Texture> texture_;
    Handle<RenderTexture> renderTexture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace eng
