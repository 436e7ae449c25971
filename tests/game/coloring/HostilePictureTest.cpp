// Hostile picture files opened on the colouring screen: each is refused with the error
// panel and one log line naming what is wrong, and taps afterwards do nothing; a picture at
// the size limit opens with a capture target sized from the screen. Under the sanitizers
// this also shows that nothing downstream of the reader indexes, allocates or overflows on
// a hostile value.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "picture/PictureFile.h"
#include "picture/PictureValidation.h"
#include "tests/game/coloring/ScreenWorld.h"

namespace nb {
namespace {

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

// A sound 600 x 400 picture: two colours, three columns of two triangles each, too tall for
// the generous hit area of small regions, so that taps test their triangles.
ShapesData Sound() {
    ShapesData p;
    p.imageWidth = 600;
    p.imageHeight = 400;
    p.colors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    for (std::int32_t i = 0; i < 3; ++i) {
        Shape s;
        s.id = i;
        s.colorIndex = i == 1 ? 1 : 0;
        s.bounds = Shape::ShapeBounds(i * 200, 0, i * 200 + 199, 399);
        s.vertices = {{0, 0}, {200, 0}, {200, 400}, {0, 400}};
        s.triangles = {0, 1, 2, 0, 2, 3};
        s.numberX = i * 200 + 100;
        s.numberY = 200;
        s.numberSize = 40;
        p.shapes.push_back(s);
    }
    return p;
}

std::vector<std::uint8_t> Bytes(const std::function<void(ShapesData&)>& spoil) {
    ShapesData p = Sound();
    spoil(p);
    return WritePictureFile(p);
}

std::vector<std::uint8_t> Ints(std::initializer_list<std::int32_t> values) {
    std::vector<std::uint8_t> out;
    for (auto v : values) AppendInt(out, v);
    return out;
}

class HostilePicture : public ::testing::Test {
  protected:
    eng::testing::TempDir assets;
};

TEST_F(HostilePicture, IsRefusedWithOneLineAndTapsDoNothing) {
    const std::vector<std::uint8_t> sound = WritePictureFile(Sound());
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* logged;  // in the loader's one error line
    } cases[] = {
        {"index at the vertex count", Bytes([](ShapesData& p) { p.shapes[0].triangles[2] = 4; }),
         "shape 0: index 2 is 4, not below the vertex count 4"},
        {"index far past the vertices",
         Bytes([](ShapesData& p) { p.shapes[0].triangles[0] = 65535; }), "index 0 is 65535"},
        {"colour index INT_MAX", Bytes([](ShapesData& p) { p.shapes[2].colorIndex = kIntMax; }),
         "colour index 2147483647 is not below the palette size 2"},
        {"colour index 2e9", Bytes([](ShapesData& p) { p.shapes[0].colorIndex = 2000000000; }),
         "colour index 2000000000"},
        {"bounds that wrap past the top", Bytes([](ShapesData& p) {
             p.shapes[0].bounds = {2000000000, 0, -294967297, 9};
         }),
         "bounds are inverted"},
        {"bounds that wrap past the bottom", Bytes([](ShapesData& p) {
             p.shapes[0].bounds = {-2000000000, 0, 1294967295, 9};
         }),
         "bounds wrap around"},
        {"a vertex that is not a number", Bytes([](ShapesData& p) {
             p.shapes[0].vertices[1].x = std::numeric_limits<float>::infinity();
         }),
         "vertex 1 is not a finite point"},
        {"an index count that is no multiple of 3",
         Bytes([](ShapesData& p) { p.shapes[1].triangles.pop_back(); }),
         "index count 5 is not a multiple of 3"},
        {"a 23200 x 23200 picture in 200 bytes",
         Bytes([](ShapesData& p) { p.imageWidth = p.imageHeight = 23200; }),
         "picture size 23200 x 23200 is larger than 16384 a side"},
        {"no width", Bytes([](ShapesData& p) { p.imageWidth = 0; }), "is not positive"},
        {"cut inside a shape record", {sound.begin(), sound.end() - 30}, "ends early"},
        {"a shape count past the bytes", Ints({600, 400, 0, kIntMax}), "ends early"},
        {"a negative palette size", Ints({600, 400, -1, 0}), "negative palette size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        assets.Write("Hostile/p", std::string(c.bytes.begin(), c.bytes.end()));
        testing::ScreenWorld world(assets.Path());
        eng::MemoryLog log;
        nb::ColoringController* test = world.Open("Hostile/p");
        ASSERT_NE(test, nullptr);
        EXPECT_TRUE(test->errorPanel->ActiveSelf());
        EXPECT_EQ(test->shapesData, nullptr);
        EXPECT_EQ(log.Count(c.logged), 1) << "no single line names the breach";
        EXPECT_EQ(log.Count("cannot open the picture \"Hostile/p\""), 1);

        const int errors = log.Count("error: ");
        for (float x : {30.0f, 100.0f, 170.0f, 240.0f})  // all over the picture's place
            for (float y : {60.0f, 180.0f, 300.0f, 420.0f}) world.Tap({x, y});
        EXPECT_EQ(log.Count("error: "), errors) << "the refused picture is still being drawn";
        EXPECT_FALSE(test->modified);
    }
}

TEST_F(HostilePicture, AtTheSizeLimitItOpensWithACaptureSizedFromTheScreen) {
    assets.Write("Big/p", [] {
        const auto bytes = Bytes([](ShapesData& p) {
            p.imageWidth = p.imageHeight = kMaxPictureSide;
            for (Shape& s : p.shapes) s.bounds = {0, 0, kMaxPictureSide - 1, kMaxPictureSide - 1};
            p.shapes[0].vertices = {{0, 0}, {16384, 0}, {16384, 16384}, {0, 16384}};
        });
        return std::string(bytes.begin(), bytes.end());
    }());
    testing::ScreenWorld world(assets.Path());
    nb::ColoringController* test = world.Open("Big/p");
    ASSERT_NE(test, nullptr);
    ASSERT_NE(test->shapesData, nullptr);
    ASSERT_NE(test->captureTexture, nullptr);
    EXPECT_EQ(test->captureTexture->Width(), world.height);  // a square of the longer side
    EXPECT_EQ(test->captureTexture->Height(), world.height);

    world.Tap({135, 240});  // the middle of the picture: region 0, which covers it
    EXPECT_TRUE(test->shapesData->shapes[0].Colored);
    test->Back();  // saves: the capture is read back from the small target
    world.engine.StepFrames(3);
    EXPECT_TRUE(eng::Exists(world.dir / "data/My Work/1_2"));
}

}  // namespace
}  // namespace nb
