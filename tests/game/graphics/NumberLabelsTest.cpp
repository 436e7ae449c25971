// The number labels: digits of (colour index + 1), the size clamp and the zoom cut-off, the
// worked label geometry, digit order and spacing, and which regions carry a label.

#include <gtest/gtest.h>

#include <vector>

#include "game/graphics/NumberLabels.h"
#include "tests/game/graphics/GraphicsFixtures.h"

namespace nb {
namespace {

using eng::UIVertex;

// 600 x 800 around its centre over a 1200 x 1600 picture: (900, 400) maps to (150, -200).
const PictureFrame kFrame{600, 800, {0.5f, 0.5f}, 1200, 1600};
constexpr float kCx = 150, kCy = -200;

Shape Labelled(int colorIndex, int numberSize) {
    Shape s;
    s.colorIndex = colorIndex;
    s.numberX = 900;
    s.numberY = 400;
    s.numberSize = numberSize;
    return s;
}

// The bounds of the quad of six vertices starting at first.
struct Quad {
    float left, right, bottom, top;
};
Quad QuadAt(const std::vector<UIVertex>& stream, size_t first) {
    const UIVertex* v = &stream[first];
    return {v[0].position.x, v[1].position.x, v[2].position.y, v[0].position.y};
}

TEST(NumberLabelsTest, GetDigitsIsLeastSignificantFirst) {
    struct Case {
        int number;
        std::vector<int> digits;
    };
    for (const Case& c :
         std::vector<Case>{{0, {0}}, {7, {7}}, {12, {2, 1}}, {105, {5, 0, 1}}, {-1, {}}, {-12, {}}})
        EXPECT_EQ(GetDigits(c.number), c.digits) << c.number;
}

TEST(NumberLabelsTest, ALabelTakesItsRoomOnTheScreenBetweenTheReadableAndTheLargestHeight) {
    const std::vector<UIVertex> glyphs = testing::DigitGlyphs();
    // The glyph of 7 is 19 x 29 (measured 20 x 30); margins of line spacing 1 make the label
    // 22 x 32, whose half-diagonal is 19.42 glyph units.
    struct Case {
        const char* name;
        int numberSize;
        float pixelsPerUnit;  // 0: the view is not known yet
        float width;          // of the digit quad, rectangle units; 0: no label
        float height;
    };
    for (const Case& c : std::vector<Case>{
             // Without a view: the label fills a square of its size within 10..60.
             {"size 40 before the view", 40, 0, 25, 37.5f},
             {"size 5 is raised to the minimum 10", 5, 0, 6.25f, 9.375f},
             {"size 100 is cut to the maximum 60", 100, 0, 37.5f, 56.25f},
             // With one: size 24 is a circle of radius 20, and the label's box reaches 0.9 of
             // it (scale 36 / 38.83); 27.8 pixels high at 1 pixel a unit.
             {"size 24 fills 0.9 of its circle", 24, 1, 18.541f, 27.812f},
             {"size 24 at 0.3 pixels a unit is 8.3 pixels: hidden", 24, 0.3f, 0, 0},
             {"size 24 at 0.33 pixels a unit is 9.2 pixels: shown", 24, 0.33f, 18.541f, 27.812f},
             // Below the smallest size the label keeps to its square (scale 8 / 32).
             {"size 8 in its square at 2 pixels a unit", 8, 2, 5, 7.5f},
             {"size 8 at 1 pixel a unit is 7.5 pixels: hidden", 8, 1, 0, 0},
             // Never taller than 40 pixels: at 10 pixels a unit, 4 units.
             {"size 60 is capped at 40 pixels", 60, 10, 2.6667f, 4},
             {"size 60 is capped at 40 pixels at 1 pixel a unit", 60, 1, 26.667f, 40},
         }) {
        SCOPED_TRACE(c.name);
        LabelStyle style;
        style.lineSpacing = 1;
        style.minSize = 10;
        style.maxSize = 60;
        style.pixelsPerUnit = c.pixelsPerUnit;
        style.minScreenHeight = 9;
        style.maxScreenHeight = 40;
        std::vector<UIVertex> stream;
        const std::vector<int> seven = {7};
        const Shape shape = Labelled(6, c.numberSize);
        AppendLabel(shape, seven, glyphs, stream, kFrame, style);
        const float screenHeight = c.pixelsPerUnit > 0 ? c.height * c.pixelsPerUnit : c.height;
        EXPECT_NEAR(DrawnLabelHeight(shape, glyphs, style), screenHeight, 1e-3f);
        if (c.width == 0) {
            EXPECT_TRUE(stream.empty());
            continue;
        }
        ASSERT_EQ(stream.size(), 6u);
        const Quad q = QuadAt(stream, 0);
        EXPECT_NEAR(q.right - q.left, c.width, 1e-3f);
        EXPECT_NEAR(q.top - q.bottom, c.height, 1e-3f);
        EXPECT_FLOAT_EQ((q.left + q.right) / 2, kCx);
        EXPECT_FLOAT_EQ((q.bottom + q.top) / 2, kCy);
    }
}

TEST(NumberLabelsTest, DigitsReadLeftToRightWithTheirSpacingAroundTheCentre) {
    const std::vector<UIVertex> glyphs = testing::DigitGlyphs();
    LabelStyle style;
    style.lineSpacing = 1;
    style.letterSpacing = 2;
    style.minSize = 10;
    style.maxSize = 60;
    std::vector<UIVertex> stream;
    const Shape twelve = Labelled(11, 40);
    AppendLabel(twelve, GetDigits(twelve.colorIndex + 1), glyphs, stream, kFrame, style);
    ASSERT_EQ(stream.size(), 12u);

    // Corner order and every attribute but x and y come from the glyph's own vertices.
    for (size_t k = 0; k < 12; ++k) {
        const float digit = k < 6 ? 1.0f : 2.0f;  // "1" first, then "2"
        EXPECT_EQ(stream[k].uv0, (eng::Vec2{digit, static_cast<float>(k % 6)})) << k;
        EXPECT_EQ(stream[k].position.z, 0.5f);
        EXPECT_EQ(stream[k].color, (eng::Color32{10, 20, 30, 255}));
    }
    const Quad one = QuadAt(stream, 0), two = QuadAt(stream, 6);
    // Measured 11 x 25 and 12 x 30, total width 12 + 11 + 2 + 2 x 1 = 27 and height 32:
    // scale 40 / 32 = 1.25.
    EXPECT_FLOAT_EQ(one.right - one.left, 13.75f);
    EXPECT_FLOAT_EQ(two.right - two.left, 15.0f);
    EXPECT_FLOAT_EQ(two.left - one.right, 2.5f) << "letter spacing 2, scaled";
    EXPECT_FLOAT_EQ((one.left + two.right) / 2, kCx) << "the pair is centred";
    EXPECT_FLOAT_EQ((one.bottom + one.top) / 2, kCy) << "digits of different heights";
    EXPECT_FLOAT_EQ((two.bottom + two.top) / 2, kCy) << "share the centre line";
    EXPECT_FLOAT_EQ(one.top - one.bottom, 31.25f);
    // The second triangle repeats bottom-right and top-left and adds bottom-left.
    EXPECT_EQ(stream[3].position, stream[2].position);
    EXPECT_EQ(stream[5].position, stream[0].position);
    EXPECT_EQ(stream[4].position, (eng::Vec3{one.left, one.bottom, 0.5f}));
}

TEST(NumberLabelsTest, OnlyUnfilledRegionsWithAColourAreLabelled) {
    ShapesData picture;
    picture.imageWidth = 1200;
    picture.imageHeight = 1600;
    Shape filled = Labelled(1, 40);
    filled.Colored = true;
    picture.shapes = {Labelled(0, 40), filled, Labelled(-1, 40), Labelled(11, 40)};
    LabelStyle style;
    style.minSize = 10;
    style.maxSize = 60;

    std::vector<UIVertex> stream(3);  // leftovers are cleared
    BuildLabelStream(picture, testing::DigitGlyphs(), kFrame, style, stream);
    ASSERT_EQ(stream.size(), 18u) << "'1' for colour 0, '12' for colour 11";
    EXPECT_EQ(stream[0].uv0.x, 1);
    EXPECT_EQ(stream[6].uv0.x, 1);
    EXPECT_EQ(stream[12].uv0.x, 2);

    // A glyph stream missing digits leaves out the labels that need them instead of
    // reading past its end.
    std::vector<UIVertex> glyphs = testing::DigitGlyphs();
    glyphs.resize(6 * 2);  // only "0" and "1"
    BuildLabelStream(picture, glyphs, kFrame, style, stream);
    EXPECT_EQ(stream.size(), 6u) << "only the '1' of colour 0";

    picture.shapes.clear();
    BuildLabelStream(picture, testing::DigitGlyphs(), kFrame, style, stream);
    EXPECT_TRUE(stream.empty());
}

TEST(NumberLabelsTest, TheMeshPathBuildsTheStreamPathsLabels) {
    ShapesData picture;
    picture.imageWidth = 1200;
    picture.imageHeight = 1600;
    Shape filled = Labelled(3, 30);
    filled.Colored = true;
    picture.shapes = {Labelled(0, 40), filled, Labelled(11, 25), Labelled(104, 60)};
    picture.shapes[2].numberX = 10;
    LabelStyle style;
    style.lineSpacing = 1;
    style.letterSpacing = 2;
    const std::vector<UIVertex> glyphs = testing::DigitGlyphs();

    eng::MeshBuilder mesh;
    for (int i = 0; i < 40; ++i) mesh.AddVert({9, 9, 9}, {1, 2, 3, 4}, {});  // a bigger mesh before
    for (float zoom : {0.0f, 0.3f, 3.0f}) {
        style.pixelsPerUnit = zoom;
        std::vector<UIVertex> stream;
        BuildLabelStream(picture, glyphs, kFrame, style, stream);
        BuildLabelMesh(picture, glyphs, kFrame, style, mesh);
        ASSERT_EQ(mesh.Vertices().size(), stream.size()) << zoom;
        ASSERT_EQ(mesh.Indices().size(), stream.size()) << zoom;
        for (size_t i = 0; i < stream.size(); ++i) {
            EXPECT_EQ(mesh.Vertices()[i], eng::MeshVertex::From(stream[i])) << zoom << " " << i;
            EXPECT_EQ(mesh.Indices()[i], static_cast<int>(i));
        }
        // The count the camera logs is the labels drawn: at 0.3 pixels a unit the "12" of
        // the size-25 region is under 9 pixels.
        EXPECT_EQ(CountShownLabels(picture, glyphs, style), zoom == 0.3f ? 2 : 3) << zoom;
    }
}

}  // namespace
}  // namespace nb
