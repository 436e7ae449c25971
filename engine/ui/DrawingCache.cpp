#include "engine/ui/DrawingCache.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace eng {
namespace {

constexpr int kLargestSide = 4096;  // pixels; larger graphics are drawn directly

}  // namespace

bool DrawingCache::Draw(Renderer& renderer, const MeshBuilder& mesh, std::uint64_t version,
                        const Affine& toTarget, const DrawSettings& settings) {
    if (toTarget.b != 0 || toTarget.c != 0 || toTarget.a <= 0 || toTarget.d <= 0) return false;
    // A material's settings and a render texture's content can change without the mesh:
    // nothing would tell the picture to follow.
    if (settings.material || settings.targetTexture) return false;
    const std::span<const MeshVertex> vertices = mesh.Vertices();
    if (vertices.empty() || mesh.Indices().empty()) return true;
    // The mesh's own box, measured once per version rather than every frame.
    if (!boundsVersion_ || *boundsVersion_ != version) {
        Rect box{vertices[0].position.x, vertices[0].position.y, 0, 0};
        float bx1 = box.x, by1 = box.y;
        for (const MeshVertex& v : vertices) {
            box.x = std::min(box.x, v.position.x);
            bx1 = std::max(bx1, v.position.x);
            box.y = std::min(box.y, v.position.y);
            by1 = std::max(by1, v.position.y);
        }
        box.width = bx1 - box.x;
        box.height = by1 - box.y;
        bounds_ = box;
        boundsVersion_ = version;
    }
    const float x0 = bounds_.x, x1 = bounds_.xMax(), y0 = bounds_.y, y1 = bounds_.yMax();
    // The mesh's box in target pixels, and the whole pixels it touches.
    const float left = toTarget.a * x0 + toTarget.tx, bottom = toTarget.d * y0 + toTarget.ty;
    const float right = toTarget.a * x1 + toTarget.tx, top = toTarget.d * y1 + toTarget.ty;
    if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(bottom) ||
        !std::isfinite(top) || right - left > kLargestSide || top - bottom > kLargestSide)
        return false;
    if (right <= left || top <= bottom) return true;
    // One pixel more than the box needs, so that the size does not depend on where in a
    // pixel the box starts (a scrolling list would otherwise draw the picture again).
    // The span is taken from the mesh's own size, not from the box's corners, whose
    // difference rounds differently at different positions.
    const int width = static_cast<int>(std::ceil(bounds_.width * toTarget.a)) + 1;
    const int height = static_cast<int>(std::ceil(bounds_.height * toTarget.d)) + 1;

    const Key key{version,
                  toTarget.a,
                  toTarget.d,
                  width,
                  height,
                  settings.texture,
                  settings.texture ? settings.texture->Version() : 0};
    if (!texture_ || !(key == key_)) {
        if (!texture_)
            texture_ = std::make_unique<RenderTexture>(width, height);
        else if (texture_->Width() != width || texture_->Height() != height)
            texture_->SetSize(width, height);
        texture_->SetFilter(FilterMode::Point);
        offset_ = {left - std::floor(left), bottom - std::floor(bottom)};
        Affine intoTexture = toTarget;
        intoTexture.tx -= left - offset_.x;
        intoTexture.ty -= bottom - offset_.y;
        DrawSettings full = settings;
        full.alpha = 1;
        const TargetScope scope = renderer.PushTarget(texture_.get());
        renderer.Clear({0, 0, 0, 0});
        renderer.DrawMesh(mesh, intoTexture, full);
        key_ = key;
    }
    // The texture's lower-left corner on the whole pixel nearest where the mesh puts it.
    const float px = std::round(left - offset_.x), py = std::round(bottom - offset_.y);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const Color32 white{255, 255, 255, 255};
    auto corner = [&](float x, float y, float u, float v) {
        UIVertex out;
        out.position = {x, y, 0};
        out.color = white;
        out.uv0 = {u, v};
        return out;
    };
    const UIVertex quad[6] = {corner(px, py, 0, 0),         corner(px, py + h, 0, 1),
                              corner(px + w, py + h, 1, 1), corner(px + w, py + h, 1, 1),
                              corner(px + w, py, 1, 0),     corner(px, py, 0, 0)};
    DrawSettings picture;
    picture.targetTexture = texture_.get();
    picture.alpha = settings.alpha;
    renderer.DrawTriangles(quad, picture);
    return true;
}

}  // namespace eng
