#pragma once
// Small pictures, glyph streams and an open colouring controller for the picture graphics'
// tests.

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "game/coloring/ColoringController.h"
#include "picture/ShapesData.h"

namespace nb::testing {

// 1200 x 1600 pixels, two colours and three regions: a filled triangle of colour 0, an
// unfilled square of colour 1 and a triangle that takes no colour (marked filled, which it
// must not show).
inline ShapesData CanvasPicture() {
    ShapesData p;
    p.imageWidth = 1200;
    p.imageHeight = 1600;
    p.colors = {{0.8f, 0.2f, 1.0f, 1.0f}, {0.0f, 0.5f, 0.25f, 0.5f}};
    Shape a;
    a.id = 0;
    a.colorIndex = 0;
    a.Colored = true;
    a.bounds = Shape::ShapeBounds(600, 800, 700, 900);
    a.vertices = {{0, 0}, {100, 0}, {0, 100}};
    a.triangles = {0, 1, 2};
    Shape b;
    b.id = 1;
    b.colorIndex = 1;
    b.bounds = Shape::ShapeBounds(0, 0, 300, 400);
    b.vertices = {{0, 0}, {300, 0}, {300, 400}, {0, 400}};
    b.triangles = {0, 1, 2, 2, 3, 0};
    Shape c;
    c.id = 2;
    c.colorIndex = -1;
    c.Colored = true;
    c.bounds = Shape::ShapeBounds(1100, 1500, 1199, 1599);
    c.vertices = {{0, 0}, {99, 0}, {0, 99}};
    c.triangles = {0, 2, 1};
    p.shapes = {a, b, c};
    return p;
}

// A glyph stream of "0123456789": digit d is a quad whose top-left corner is at (10 d, 50),
// GlyphQuadWidth(d) wide and GlyphQuadHeight(d) high, with uv0 = (d, corner) to tell the
// glyphs and their six vertices apart.
inline float GlyphQuadWidth(int d) {
    return d == 7 ? 19.0f : 9.0f + static_cast<float>(d);
}
inline float GlyphQuadHeight(int d) {
    return d == 1 ? 24.0f : 29.0f;
}
inline std::vector<eng::UIVertex> DigitGlyphs() {
    std::vector<eng::UIVertex> glyphs;
    for (int d = 0; d < 10; ++d) {
        const float l = 10.0f * static_cast<float>(d), r = l + GlyphQuadWidth(d);
        const float t = 50, b = t - GlyphQuadHeight(d);
        const eng::Vec2 corners[6] = {{l, t}, {r, t}, {r, b}, {r, b}, {l, b}, {l, t}};
        for (const eng::Vec2& c : corners) {
            eng::UIVertex v;
            v.position = {c.x, c.y, 0.5f};
            v.color = {10, 20, 30, 255};
            v.uv0 = {static_cast<float>(d), static_cast<float>(glyphs.size() % 6)};
            glyphs.push_back(v);
        }
    }
    return glyphs;
}

// An open colouring controller holding a picture, as the picture graphics read it once they
// are shown it (as the screen builder gives them its source). Its object stays inactive so
// that the controller's own start-up never runs.
class OpenController {
  public:
    OpenController(eng::Engine& engine, ShapesData picture) {
        object_ = &engine.CreateObject("Controller");
        object_->SetActive(false);
        test_ = &object_->AddComponent<ColoringController>();
        test_->shapesData = std::make_shared<ShapesData>(std::move(picture));
    }
    OpenController(const OpenController&) = delete;
    OpenController& operator=(const OpenController&) = delete;

    ColoringController& test() { return *test_; }
    // The controller goes, as when its screen ends; its graphics may outlive it.
    void Destroy() { object_->engine().DestroyImmediate(*object_); }
    // graphic reads this controller's picture from now on.
    template <class Graphic>
    Graphic& Show(Graphic& graphic) {
        graphic.openPicture = test_->PictureSource();
        return graphic;
    }
    ShapesData& picture() { return *test_->shapesData; }

  private:
    eng::GameObject* object_ = nullptr;
    ColoringController* test_ = nullptr;
};

}  // namespace nb::testing
