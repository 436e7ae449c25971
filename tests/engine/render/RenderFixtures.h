#pragma once
// Helpers for pixel tests: a headless renderer, quads as triangle lists, and pixel reads in
// the renderer's y-up coordinates.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/Image.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"

namespace eng::testing {

inline std::unique_ptr<Renderer> MakeHeadless(int width, int height) {
    auto created = Renderer::CreateHeadless(width, height);
    EXPECT_TRUE(created) << created.error();
    return std::move(created).value();
}

inline UIVertex Vertex(float x, float y, Color32 colour, Vec2 uv = {}) {
    UIVertex v;
    v.position = {x, y, 0};
    v.color = colour;
    v.uv0 = uv;
    return v;
}

// The quad [x0, x1] x [y0, y1] (y up) as six vertices, UVs spanning uvMin..uvMax.
inline std::vector<UIVertex> Quad(float x0, float y0, float x1, float y1, Color32 colour,
                                  Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1}) {
    const UIVertex tl = Vertex(x0, y1, colour, {uvMin.x, uvMax.y});
    const UIVertex tr = Vertex(x1, y1, colour, {uvMax.x, uvMax.y});
    const UIVertex br = Vertex(x1, y0, colour, {uvMax.x, uvMin.y});
    const UIVertex bl = Vertex(x0, y0, colour, {uvMin.x, uvMin.y});
    return {tl, tr, br, br, bl, tl};
}

// The pixel at (x, y) in y-up target coordinates of a top-down read-back.
inline Color32 PixelAt(const Image& image, int x, int y) {
    return image.At(x, image.height - 1 - y);
}

inline constexpr Color32 kRed{255, 0, 0, 255};
inline constexpr Color32 kGreen{0, 255, 0, 255};
inline constexpr Color32 kBlue{0, 0, 255, 255};
inline constexpr Color32 kWhite{255, 255, 255, 255};
inline constexpr Color32 kBlack{0, 0, 0, 255};

}  // namespace eng::testing
