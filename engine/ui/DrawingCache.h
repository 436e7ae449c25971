#pragma once
// A graphic's drawing kept as a picture: the mesh is drawn once into a render texture at the
// size it is shown at, and every frame after draws that texture as one rectangle, until the
// mesh is rebuilt or the graphic is shown at another scale. A graphic of many thousands of
// small triangles that seldom changes (a picture's thumbnail) then costs one rectangle a
// frame, which matters most to a software rasteriser.
//
// The texture is placed on whole pixels: while only the graphic's position changes (a list
// scrolling) it is not drawn again, at the price of up to half a pixel of shift.
//
// The picture is exact where the mesh is opaque and where its translucent triangles lie over
// its own opaque ones (a thumbnail's fringe over its backing); the graphic's alpha is applied
// when the picture is drawn. A translucent triangle over nothing comes out darker: the
// picture holds its colour already multiplied by its alpha, and SDL's blending multiplies
// once more. Graphics that cache draw an opaque ground under everything translucent.
// Graphics drawn with a material or from a render texture, rotated or mirrored, or larger
// than 4096 pixels a side are drawn directly. The picture is not drawn again when a platform
// drops the content of render textures (an Android GL context lost on resume) until the mesh
// changes. Main-thread use only.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Affine.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace eng {

class DrawingCache {
  public:
    // Draws mesh (version: a number that changes whenever the mesh does) through toTarget
    // with settings, from the kept picture, making it first when it is missing or stale.
    // False, having drawn nothing, when the graphic is to be drawn directly.
    bool Draw(Renderer& renderer, const MeshBuilder& mesh, std::uint64_t version,
              const Affine& toTarget, const DrawSettings& settings);
    // Forgets the picture (its texture goes back to the renderer at its next sweep).
    void Drop() { texture_.reset(); }
    // Whether a picture is kept now.
    bool Holds() const { return texture_ != nullptr; }

  private:
    struct Key {
        std::uint64_t version = 0;
        float scaleX = 0, scaleY = 0;
        int width = 0, height = 0;
        const Texture* texture = nullptr;
        std::uint64_t textureVersion = 0;
        bool operator==(const Key&) const = default;
    };
    std::unique_ptr<RenderTexture> texture_;
    Key key_;
    Vec2 offset_;  // where the mesh's lower-left corner lies in the texture, in pixels
    Rect bounds_;  // the mesh's box in its local units, for the version below
    std::optional<std::uint64_t> boundsVersion_;
};

}  // namespace eng
