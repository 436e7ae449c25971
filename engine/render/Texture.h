#pragma once
// Texture: an image the renderer can draw with, plus how it is sampled.
//
// A texture is CPU pixels (an Image, rows top-down) and a version number. Edit the pixels,
// then Apply(): the renderer uploads a texture the first time it draws it and again after
// every Apply, so textures can be made, filled and copied anywhere (screen builders, game
// code, tests) without a renderer. Deleting the texture is enough; the renderer frees its
// GPU copy at its next sweep.
//
// UV convention: (0, 0) is the bottom-left corner of the picture and (1, 1) its top-right,
// v growing upward; the renderer maps v onto the top-down rows.
//
// Graphics refer to textures they do not own through Handle<Texture>. Main-thread use only.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/WeakRef.h"
#include "engine/platform/Image.h"

namespace eng {

// How a texture is sampled between texels.
enum class FilterMode {
    Point,     // nearest texel: crisp pixels
    Bilinear,  // blend of the four nearest texels (where the renderer can: the software
               // renderer always samples the nearest texel)
};

// What UVs outside 0..1 read.
enum class WrapMode {
    Clamp,   // the edge texels; a draw's UVs should stay inside 0..1
    Repeat,  // the picture repeats (the renderer pre-tiles it; see Renderer::DrawTriangles)
};

class Texture {
  public:
    // A width x height texture of transparent black (a size below 1 makes an empty one).
    Texture(int width, int height);
    // A texture holding pixels (rows top-down).
    explicit Texture(Image pixels);
    // A copy has the same pixels and settings, and a life of its own.
    Texture(const Texture& other);
    Texture& operator=(const Texture& other);
    ~Texture() = default;

    int Width() const { return pixels_.width; }
    int Height() const { return pixels_.height; }
    bool Empty() const { return pixels_.Empty(); }

    // The CPU pixels (rows top-down). After changing them through EditPixels, call Apply.
    const Image& Pixels() const { return pixels_; }
    Image& EditPixels() { return pixels_; }
    // Replaces every pixel (the size may change) and applies.
    void SetPixels(Image pixels);
    // Tells the renderer that the pixels changed: it uploads them before the next draw.
    void Apply() { ++version_; }
    // Grows by one at every Apply (and every change made through the setters).
    std::uint64_t Version() const { return version_; }

    FilterMode Filter() const { return filter_; }
    void SetFilter(FilterMode filter) { filter_ = filter; }
    WrapMode Wrap() const { return wrap_; }
    void SetWrap(WrapMode wrap) { wrap_ = wrap; }

    // Expires when the texture is deleted.
    WeakRef Watch() const { return lifetime_.Watch(); }

  private:
    Image pixels_;
    std::uint64_t version_ = 1;
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrap_ = WrapMode::Clamp;
    Lifetime lifetime_;
};

}  // namespace eng
