// The palette button's level as drawn on the screen: with one region of its colour left, the
// drained part shows the colour paler (never grey) and the part still to fill the colour.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/coloring/PaletteEntry.h"
#include "game/coloring/PaletteInk.h"
#include "game/storage/ProgressFile.h"
#include "picture/PictureFile.h"
#include "tests/game/coloring/ScreenWorld.h"

namespace nb {
namespace {

constexpr eng::Color kRed{0.8f, 0.2f, 0.25f, 1};

// Five 100 x 100 squares in red, one in blue, in a row of six.
ShapesData Row() {
    ShapesData p;
    p.imageWidth = 600;
    p.imageHeight = 100;
    p.colors = {kRed, {0.3f, 0.5f, 0.9f, 1}};
    for (std::int32_t i = 0; i < 6; ++i) {
        Shape s;
        s.id = i;
        s.colorIndex = i < 5 ? 0 : 1;
        s.bounds = Shape::ShapeBounds(i * 100, 0, i * 100 + 99, 99);
        s.vertices = {{0, 0}, {99, 0}, {99, 99}, {0, 99}};
        s.triangles = {0, 1, 2, 0, 2, 3};
        s.numberX = i * 100 + 50;
        s.numberY = 50;
        s.numberSize = 40;
        p.shapes.push_back(s);
    }
    return p;
}

// The frame's pixel at screen point (x, y), origin bottom-left, as a colour.
eng::Color PixelAt(const eng::Image& frame, float x, float y) {
    const int px = static_cast<int>(x);
    const int py = frame.height - 1 - static_cast<int>(y);
    const std::uint8_t* p = &frame.rgba[static_cast<std::size_t>((py * frame.width + px) * 4)];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
}

void ExpectNear(eng::Color drawn, eng::Color wanted, const char* what) {
    const float off = std::max(
        {std::abs(drawn.r - wanted.r), std::abs(drawn.g - wanted.g), std::abs(drawn.b - wanted.b)});
    EXPECT_LT(off, 4 / 255.0f) << what << ": drawn " << drawn.r << " " << drawn.g << " " << drawn.b
                               << ", wanted " << wanted.r << " " << wanted.g << " " << wanted.b;
}

TEST(PaletteLevel, OneRegionLeftShowsThePalerColourAboveAndTheColourBelow) {
    eng::testing::TempDir assets;
    const auto bytes = WritePictureFile(Row());
    assets.Write("Test/row", std::string(bytes.begin(), bytes.end()));
    testing::ScreenWorld world{assets.Path(), 540, 960};
    ASSERT_TRUE(ProgressFile::Write(ProgressFile::PathIn(world.services->dataFolder->Path()),
                                    {{1, 2, {0, 1, 2, 3}}}));
    nb::ColoringController* test = world.Open("Test/row");
    ASSERT_NE(test, nullptr);
    ASSERT_NE(test->shapesData, nullptr);
    world.engine.StepFrames(60);  // the palette slides in, the level settles at 1 of 5

    const eng::GameObject& button = test->paletteEntries.at(0).button->gameObject();
    const auto* track = button.GetChild(1).GetComponent<eng::RectTransform>();
    ASSERT_NE(track, nullptr);
    const auto corners = track->WorldCorners();
    const float x = (corners[0].x + corners[2].x) / 2;
    const auto heightAt = [&](float share) {
        return corners[0].y + share * (corners[2].y - corners[0].y);
    };
    auto frame = world.renderer->ReadPixels();
    ASSERT_TRUE(frame) << frame.error();
    // Above the number, where the level has drained; below it, the fifth still to fill.
    ExpectNear(PixelAt(*frame, x, heightAt(0.88f)), DrainedInk(kRed), "drained part");
    ExpectNear(PixelAt(*frame, x, heightAt(0.08f)), kRed, "part to fill");
}

}  // namespace
}  // namespace nb
