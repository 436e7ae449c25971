#pragma once
// RenderTexture: a texture the renderer draws into (a camera's target, an off-screen
// capture), read back into CPU pixels with Renderer::ReadPixels.
//
// The object is a description (its size) that can be made anywhere; the renderer makes the
// GPU surface the first time it draws into it or reads from it, and keeps its content
// between frames. Release() gives the surface back: the content is gone, and the next use
// makes a fresh, transparent one. The size can change only while released (SetSize releases
// first). Deleting the object releases it too; the GPU memory goes at the renderer's next
// sweep (every Present, or Renderer::Sweep).
//
// Cameras and draws refer to render textures through Handle<RenderTexture>.
// Main-thread use only.

#include <cstdint>

#include "engine/core/WeakRef.h"
#include "engine/render/Texture.h"

namespace eng {

class RenderTexture {
  public:
    // A target of width x height pixels (at least 1 x 1; smaller sizes are raised to 1).
    RenderTexture(int width, int height);
    ~RenderTexture() = default;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Releases the surface and takes the new size (at least 1 x 1).
    void SetSize(int width, int height);

    // Gives the GPU surface back; its content is lost. Harmless when nothing was made.
    void Release() { ++generation_; }
    // Changes at every Release: the renderer drops a surface made for an older generation.
    std::uint64_t Generation() const { return generation_; }

    // How the target is sampled when it is drawn as a texture.
    FilterMode Filter() const { return filter_; }
    void SetFilter(FilterMode filter) { filter_ = filter; }

    // Expires when the object is deleted.
    WeakRef Watch() const { return lifetime_.Watch(); }

  private:
    int width_ = 1;
    int height_ = 1;
    std::uint64_t generation_ = 0;
    FilterMode filter_ = FilterMode::Bilinear;
    Lifetime lifetime_;
};

}  // namespace eng
