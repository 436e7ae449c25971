// Pixel tests of the software renderer: colours, texture orientation and tint, blending,
// clipping, repeating textures, render targets and the fill-level look.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderFixtures.h"

namespace eng {
namespace {

using testing::kBlack;
using testing::kBlue;
using testing::kGreen;
using testing::kRed;
using testing::kWhite;
using testing::MakeHeadless;
using testing::PixelAt;
using testing::Quad;
using testing::Vertex;

::testing::AssertionResult Near(Color32 got, Color32 want, int tolerance = 2) {
    const bool ok = std::abs(got.r - want.r) <= tolerance &&
                    std::abs(got.g - want.g) <= tolerance &&
                    std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << ", "
           << int(got.a) << "), want (" << int(want.r) << ", " << int(want.g) << ", " << int(want.b)
           << ", " << int(want.a) << ")";
}

// 2 x 2 texture, rows top-down: red, green / blue, white.
Texture FourColours() {
    Image image(2, 2);
    image.Set(0, 0, kRed);
    image.Set(1, 0, kGreen);
    image.Set(0, 1, kBlue);
    image.Set(1, 1, kWhite);
    Texture texture(image);
    texture.SetFilter(FilterMode::Point);
    return texture;
}

TEST(Renderer, VertexColouredTriangleIsInterpolatedAndYUp) {
    auto renderer = MakeHeadless(32, 32);
    ASSERT_TRUE(renderer);
    EXPECT_TRUE(renderer->IsHeadless());
    renderer->Clear(Color::Black());
    const UIVertex tri[] = {Vertex(0, 0, kRed), Vertex(32, 0, kGreen), Vertex(0, 32, kBlue)};
    renderer->DrawTriangles(tri);
    const auto frame = renderer->ReadPixels();
    ASSERT_TRUE(frame);
    const Color32 nearRed = PixelAt(*frame, 2, 2);
    const Color32 nearGreen = PixelAt(*frame, 28, 1);
    const Color32 nearBlue = PixelAt(*frame, 1, 28);
    EXPECT_GT(nearRed.r, 200);
    EXPECT_GT(nearGreen.g, 200);
    EXPECT_GT(nearBlue.b, 200);
    // Half way along the bottom edge red and green blend.
    const Color32 middle = PixelAt(*frame, 16, 0);
    EXPECT_NEAR(middle.r, 128, 20);
    EXPECT_NEAR(middle.g, 128, 20);
    // Beyond the hypotenuse the clear colour stays.
    EXPECT_EQ(PixelAt(*frame, 28, 28), kBlack);
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
    EXPECT_EQ(renderer->Stats().triangles, 1);
}

TEST(Renderer, TexturedQuadIsUprightAndTintedByVertexColour) {
    auto renderer = MakeHeadless(16, 16);
    renderer->Clear(Color::Black());
    const Texture texture = FourColours();
    const Color32 tint{255, 128, 255, 255};
    renderer->DrawTriangles(Quad(0, 0, 16, 16, tint), {.texture = &texture});
    const auto frame = renderer->ReadPixels();
    ASSERT_TRUE(frame);
    // UV (0, 0) is the picture's bottom-left: the top row of the image shows on top.
    EXPECT_TRUE(Near(PixelAt(*frame, 4, 12), {255, 0, 0, 255}));      // red
    EXPECT_TRUE(Near(PixelAt(*frame, 12, 12), {0, 128, 0, 255}));     // green x tint
    EXPECT_TRUE(Near(PixelAt(*frame, 4, 4), {0, 0, 255, 255}));       // blue
    EXPECT_TRUE(Near(PixelAt(*frame, 12, 4), {255, 128, 255, 255}));  // white x tint
}

TEST(Renderer, GeometryReachingFarBeyondTheTargetIsDrawnAsItWouldBeInside) {
    // A textured triangle thousands of pixels across whose long edge crosses the 32 x 32
    // target from corner to corner: the target is covered below that edge only. (SDL's
    // software rasteriser places a textured corner on a whole texel, so only coverage is
    // exact here.)
    auto renderer = MakeHeadless(32, 32);
    renderer->Clear(Color::Black());
    const Texture texture = FourColours();
    const UIVertex corner[] = {Vertex(-3000, -3000, kWhite, {0, 0}),
                               Vertex(3032, -3000, kWhite, {1, 0}),
                               Vertex(-3000, 3032, kWhite, {0, 1})};
    renderer->DrawTriangles(corner, {.texture = &texture});
    auto frame = renderer->ReadPixels();
    ASSERT_TRUE(frame);
    for (const auto& [x, y] : {std::pair{2, 2}, {2, 26}, {26, 2}, {14, 14}})
        EXPECT_NE(PixelAt(*frame, x, y), kBlack) << x << ", " << y;
    for (const auto& [x, y] : {std::pair{28, 28}, {18, 18}, {30, 8}})
        EXPECT_EQ(PixelAt(*frame, x, y), kBlack) << x << ", " << y;
    // A triangle 12,000 pixels high, red at its base and blue at its apex: a third of the way
    // up, a third blue.
    renderer->Clear(Color::Black());
    const UIVertex tri[] = {Vertex(-4000, -4000, kRed), Vertex(4032, -4000, kRed),
                            Vertex(16, 8000, kBlue)};
    renderer->DrawTriangles(tri);
    frame = renderer->ReadPixels();
    ASSERT_TRUE(frame);
    const float t = (16.0f + 4000.0f) / 12000.0f;
    const Color32 want{static_cast<std::uint8_t>(std::lround(255 * (1 - t))), 0,
                       static_cast<std::uint8_t>(std::lround(255 * t)), 255};
    EXPECT_TRUE(Near(PixelAt(*frame, 16, 16), want, 4));
    EXPECT_TRUE(Near(PixelAt(*frame, 2, 2), want, 4));
}

TEST(Renderer, AlphaBlendsVertexTextureAndDrawAlpha) {
    struct Case {
        const char* name;
        Color32 vertex;
        std::uint8_t texelAlpha;
        float drawAlpha;
        Color32 expected;  // over opaque black
    };
    const Case cases[] = {
        {"vertex alpha", {255, 255, 255, 128}, 255, 1.0f, {128, 128, 128, 255}},
        {"texel alpha", kWhite, 128, 1.0f, {128, 128, 128, 255}},
        {"draw alpha", kWhite, 255, 0.5f, {128, 128, 128, 255}},
        {"all three", {255, 255, 255, 128}, 128, 0.5f, {32, 32, 32, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto renderer = MakeHeadless(8, 8);
        renderer->Clear(Color::Black());
        Texture texture(Image(1, 1, {255, 255, 255, c.texelAlpha}));
        renderer->DrawTriangles(Quad(0, 0, 8, 8, c.vertex),
                                {.texture = &texture, .alpha = c.drawAlpha});
        EXPECT_TRUE(Near(PixelAt(*renderer->ReadPixels(), 4, 4), c.expected, 3));
    }
}

TEST(Renderer, NestedClipsIntersectAndEndWithTheirScopes) {
    auto renderer = MakeHeadless(32, 32);
    renderer->Clear(Color::Black());
    {
        ClipScope outer = renderer->PushClip({4, 4, 20, 20});  // x 4..24, y 4..24
        {
            ClipScope inner = renderer->PushClip({10, 0, 22, 32});  // x 10..32
            EXPECT_EQ(renderer->CurrentClip(), (PixelRect{10, 4, 14, 20}));
            renderer->DrawTriangles(Quad(0, 0, 32, 32, kWhite));
        }
        EXPECT_EQ(renderer->CurrentClip(), (PixelRect{4, 4, 20, 20}));
        // A clip that misses the outer one leaves nothing to draw into.
        ClipScope disjoint = renderer->PushClip({26, 26, 4, 4});
        renderer->DrawTriangles(Quad(0, 0, 32, 32, kRed));
    }
    EXPECT_FALSE(renderer->CurrentClip());
    auto frame = renderer->ReadPixels();
    EXPECT_EQ(PixelAt(*frame, 12, 10), kWhite);
    EXPECT_EQ(PixelAt(*frame, 23, 23), kWhite);
    EXPECT_EQ(PixelAt(*frame, 8, 10), kBlack);   // outside the inner clip
    EXPECT_EQ(PixelAt(*frame, 12, 2), kBlack);   // outside the outer clip
    EXPECT_EQ(PixelAt(*frame, 26, 10), kBlack);  // outside the outer clip
    EXPECT_EQ(PixelAt(*frame, 28, 28), kBlack);  // the disjoint clip drew nothing

    renderer->DrawTriangles(Quad(0, 0, 32, 32, kRed));  // no clip any more
    frame = renderer->ReadPixels();
    EXPECT_EQ(PixelAt(*frame, 1, 1), kRed);
    EXPECT_EQ(PixelAt(*frame, 30, 30), kRed);
}

TEST(Renderer, RepeatingTextureRendersFractionalAndOffsetRepeats) {
    // A 2 x 1 stripe pattern (red, blue) repeated across a 40 pixel quad: one repeat is
    // 16 pixels at 2.5 repeats, each texel a band of 8 pixels.
    struct Case {
        const char* name;
        float u0, u1;
        Color32 bands[5];  // the colour at the middle of each 8-pixel band
        int shift;         // pixels the band edges sit from multiples of 8
    };
    const Case cases[] = {
        {"0 to 2.5", 0.0f, 2.5f, {kRed, kBlue, kRed, kBlue, kRed}, 0},
        {"0.5 to 3", 0.5f, 3.0f, {kBlue, kRed, kBlue, kRed, kBlue}, 0},
        {"-1.25 to 1.25", -1.25f, 1.25f, {kRed, kBlue, kRed, kBlue, kRed}, 4},
    };
    Image stripes(2, 1);
    stripes.Set(0, 0, kRed);
    stripes.Set(1, 0, kBlue);
    Texture texture(stripes);
    texture.SetFilter(FilterMode::Point);
    texture.SetWrap(WrapMode::Repeat);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryLog log;
        auto renderer = MakeHeadless(40, 4);
        renderer->Clear(Color::Black());
        renderer->DrawTriangles(Quad(0, 0, 40, 4, kWhite, {c.u0, 0}, {c.u1, 1}),
                                {.texture = &texture});
        EXPECT_EQ(renderer->Stats().drawCalls, 1) << "SDL refused the draw";
        const auto frame = renderer->ReadPixels();
        ASSERT_TRUE(frame);
        for (int band = 0; band < 5; ++band) {
            const int x = band * 8 + 4 + c.shift;
            if (x >= 40) continue;
            EXPECT_EQ(PixelAt(*frame, x, 2), c.bands[band]) << "band " << band << " x " << x;
        }
        EXPECT_EQ(log.Count("error"), 0);
    }
}

TEST(Renderer, RepeatingTextureTiledForFixedBoundsIsReusedWhateverTheSpanDrawn) {
    // The stripes of the test above, tiled once for UVs 0..4: a draw of one repeat and then
    // one of 2.5 repeats (which alone would need other tilings) reuse that texture and land
    // their bands where they belong.
    Image stripes(2, 1);
    stripes.Set(0, 0, kRed);
    stripes.Set(1, 0, kBlue);
    Texture texture(stripes);
    texture.SetFilter(FilterMode::Point);
    texture.SetWrap(WrapMode::Repeat);
    auto renderer = MakeHeadless(40, 4);
    const DrawSettings settings{.texture = &texture, .uvBounds = Rect{0, 0, 4, 1}};
    renderer->DrawTriangles(Quad(0, 0, 40, 4, kWhite, {0, 0}, {1, 1}), settings);
    const TextureStats first = renderer->Textures();
    EXPECT_EQ(first.uploads, 1);
    EXPECT_EQ(renderer->GpuBytes(texture), 4 * 2 * 1 * 4) << "four copies of 2 x 1 texels";
    auto frame = renderer->ReadPixels();
    ASSERT_TRUE(frame);
    EXPECT_EQ(PixelAt(*frame, 10, 2), kRed);
    EXPECT_EQ(PixelAt(*frame, 30, 2), kBlue);

    renderer->DrawTriangles(Quad(0, 0, 40, 4, kWhite, {0, 0}, {2.5f, 1}), settings);
    EXPECT_EQ(renderer->Textures().created, first.created);
    EXPECT_EQ(renderer->Textures().uploads, first.uploads);
    frame = renderer->ReadPixels();
    ASSERT_TRUE(frame);
    const Color32 bands[5] = {kRed, kBlue, kRed, kBlue, kRed};  // 8 pixels each
    for (int band = 0; band < 5; ++band)
        EXPECT_EQ(PixelAt(*frame, band * 8 + 4, 2), bands[band]) << "band " << band;
}

TEST(Renderer, RenderTargetReadsBackTopRowFirstAndDrawsUpright) {
    auto renderer = MakeHeadless(8, 8);
    RenderTexture target(4, 4);
    {
        TargetScope scope = renderer->PushTarget(&target);
        EXPECT_EQ(renderer->TargetWidth(), 4);
        renderer->Clear(Color::Clear());
        renderer->DrawTriangles(Quad(0, 3, 4, 4, kRed));   // the top row (y up)
        renderer->DrawTriangles(Quad(0, 0, 4, 1, kBlue));  // the bottom row
    }
    EXPECT_EQ(renderer->Target(), nullptr);
    const auto pixels = renderer->ReadPixels(target);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->At(0, 0), kRed);  // image row 0 is the top
    EXPECT_EQ(pixels->At(3, 3), kBlue);
    EXPECT_EQ(pixels->At(2, 1), (Color32{0, 0, 0, 0}));  // untouched: transparent

    // The target drawn as a texture keeps its top on top.
    renderer->Clear(Color::Black());
    renderer->DrawTriangles(Quad(0, 0, 8, 8, kWhite), {.targetTexture = &target});
    const auto frame = renderer->ReadPixels();
    EXPECT_EQ(PixelAt(*frame, 4, 7), kRed);
    EXPECT_EQ(PixelAt(*frame, 4, 0), kBlue);
    EXPECT_EQ(PixelAt(*frame, 4, 4), kBlack);

    // Released, the content is gone; a resize gives a fresh target of the new size.
    target.Release();
    renderer->Present();
    EXPECT_EQ(renderer->ReadPixels(target)->At(0, 0), (Color32{0, 0, 0, 0}));
    target.SetSize(2, 3);
    const auto resized = renderer->ReadPixels(target);
    EXPECT_EQ(resized->width, 2);
    EXPECT_EQ(resized->height, 3);
}

TEST(Renderer, ReadPixelsOfAnAreaIsYUpAndRefusesAreasOutsideTheTarget) {
    auto renderer = MakeHeadless(8, 8);
    renderer->Clear(Color::Black());
    renderer->DrawTriangles(Quad(0, 0, 2, 2, kGreen));
    const auto corner = renderer->ReadPixels(PixelRect{0, 0, 2, 2});
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->At(0, 0), kGreen);
    EXPECT_EQ(corner->At(1, 1), kGreen);

    for (const PixelRect outside : {PixelRect{6, 6, 4, 4}, PixelRect{0, 0, 0, 2}}) {
        const auto read = renderer->ReadPixels(outside);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error().rfind("ReadPixels: the area leaves the target", 0), 0u)
            << read.error();
    }
}

TEST(Renderer, TextureChangesShowAfterApply) {
    auto renderer = MakeHeadless(4, 4);
    Texture texture(Image(1, 1, kRed));
    renderer->DrawTriangles(Quad(-3000, -3000, 3032, 3032, kWhite), {.texture = &texture});
    EXPECT_EQ(PixelAt(*renderer->ReadPixels(), 1, 1), kRed);

    texture.EditPixels().Set(0, 0, kGreen);
    texture.Apply();
    renderer->DrawTriangles(Quad(-3000, -3000, 3032, 3032, kWhite), {.texture = &texture});
    EXPECT_EQ(PixelAt(*renderer->ReadPixels(), 1, 1), kGreen);

    texture.SetPixels(FourColours().Pixels());  // a new size
    renderer->DrawTriangles(Quad(-3000, -3000, 3032, 3032, kWhite), {.texture = &texture});
    EXPECT_EQ(PixelAt(*renderer->ReadPixels(), 0, 3), kRed);

    // A texture made after another was deleted (possibly at its address) shows its own
    // pixels, not the old GPU copy.
    for (Color32 colour : {kBlue, kGreen, kRed}) {
        auto fresh = std::make_unique<Texture>(Image(1, 1, colour));
        renderer->DrawTriangles(Quad(0, 0, 4, 4, kWhite), {.texture = fresh.get()});
        EXPECT_EQ(PixelAt(*renderer->ReadPixels(), 1, 1), colour);
    }
}

TEST(Renderer, DrawMeshMapsLocalUnitsThroughTheTransform) {
    auto renderer = MakeHeadless(16, 16);
    renderer->Clear(Color::Black());
    MeshBuilder mesh;
    mesh.AddVert({0, 0, 0}, kRed, {});
    mesh.AddVert({1, 0, 0}, kRed, {});
    mesh.AddVert({1, 1, 0}, kRed, {});
    mesh.AddVert({0, 1, 0}, kRed, {});
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);
    renderer->DrawMesh(mesh, Affine::TRS({8, 0, 0}, 0, {8, 8, 1}));
    auto frame = renderer->ReadPixels();
    EXPECT_EQ(PixelAt(*frame, 12, 4), kRed);
    EXPECT_EQ(PixelAt(*frame, 4, 4), kBlack);
    EXPECT_EQ(PixelAt(*frame, 12, 12), kBlack);

    MemoryLog log;
    mesh.AddTriangle(0, 1, 9);
    renderer->DrawMesh(mesh, Affine{});
    EXPECT_EQ(log.Count("DrawMesh"), 1);
}

TEST(Renderer, FillLevelColoursTheBottomShareAndFadesTheRest) {
    // A red 10 x 40 quad over black; faded red is its grey (76) at alpha 0.35: 27.
    const Color32 faded{27, 27, 27, 255};
    for (float level : {0.0f, 0.25f, 0.5f, 1.0f}) {
        SCOPED_TRACE(level);
        auto renderer = MakeHeadless(10, 40);
        renderer->Clear(Color::Black());
        Material material(MaterialLook::FillLevel);
        material.SetFloat(Material::kBaseHeight, level);
        renderer->DrawTriangles(Quad(0, 0, 10, 40, kRed), {.material = &material});
        const auto frame = renderer->ReadPixels();
        const int cut = static_cast<int>(level * 40);
        for (int y = 0; y < 40; ++y) {
            const Color32 want = y < cut ? kRed : faded;
            ASSERT_TRUE(Near(PixelAt(*frame, 5, y), want)) << "row " << y;
        }
    }
}

}  // namespace

// The software rasteriser draws rectangles as fills and copies; they come out as the same
// rectangles drawn as triangles (a fully transparent extra triangle keeps a list on the
// triangle path).
TEST(Renderer, RectanglesComeOutAsTheirTriangles) {
    const Texture four = FourColours();
    const struct {
        const char* name;
        std::vector<UIVertex> quad;
        const Texture* texture;
    } cases[] = {
        {"a translucent fill between pixel centres",
         Quad(3.3f, 2.2f, 20.7f, 17.6f, {200, 40, 90, 150}), nullptr},
        {"a texture scaled up", Quad(4, 4, 20, 20, {255, 255, 255, 255}), &four},
        {"a texture mirrored and tinted", Quad(6, 2, 30, 26, {255, 128, 255, 200}, {1, 1}, {0, 0}),
         &four},
        {"a texture cut at a fraction left of the target",
         Quad(-0.5f, 4, 15.5f, 20, {255, 255, 255, 255}), &four},
        {"a texture cut at a whole pixel above the target",
         Quad(4, 20, 20, 36, {255, 255, 255, 255}), &four},
        {"a fill cut at fractions left of and above the target",
         Quad(-3.5f, 20.3f, 12.5f, 33.6f, {90, 200, 40, 180}), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto fast = MakeHeadless(32, 32);
        auto slow = MakeHeadless(32, 32);
        ASSERT_TRUE(fast && slow);
        std::vector<UIVertex> withTriangle = c.quad;
        for (const Vec2 p : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}})
            withTriangle.push_back(Vertex(p.x, p.y, {0, 0, 0, 0}));
        DrawSettings settings;
        settings.texture = c.texture;
        for (Renderer* r : {fast.get(), slow.get()}) r->Clear(Color{0.1f, 0.3f, 0.2f, 1});
        fast->DrawTriangles(c.quad, settings);
        slow->DrawTriangles(withTriangle, settings);
        const auto a = fast->ReadPixels();
        const auto b = slow->ReadPixels();
        ASSERT_TRUE(a && b);
        int differing = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (!Near(PixelAt(*a, x, y), PixelAt(*b, x, y), 2)) ++differing;
        EXPECT_EQ(differing, 0);
    }
}

TEST(Renderer, AFullyTransparentDrawIsSkipped) {
    auto renderer = MakeHeadless(8, 8);
    ASSERT_TRUE(renderer);
    renderer->Clear(Color::Black());
    const std::vector<UIVertex> clear = Quad(0, 0, 8, 8, {255, 255, 255, 0});
    renderer->DrawTriangles(clear);
    EXPECT_EQ(renderer->Stats().drawCalls, 0);
    EXPECT_EQ(PixelAt(*renderer->ReadPixels(), 4, 4), kBlack);
}

}  // namespace eng
