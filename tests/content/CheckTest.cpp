// The picture checker: a sound picture passes; each kind of breach is named.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/Check.h"

namespace {

// Two colours, three square regions (colour 0, 1, 0), each two triangles with its label in
// the middle.
nb::ShapesData Sound() {
    nb::ShapesData p;
    p.imageWidth = 30;
    p.imageHeight = 10;
    p.colors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    for (int i = 0; i < 3; ++i) {
        nb::Shape s;
        s.id = i;
        s.colorIndex = i == 1 ? 1 : 0;
        s.bounds = nb::Shape::ShapeBounds(i * 10, 0, i * 10 + 9, 9);
        s.numberX = i * 10 + 5;
        s.numberY = 5;
        s.numberSize = 6;
        s.vertices = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        s.triangles = {0, 1, 2, 0, 2, 3};
        p.shapes.push_back(s);
    }
    return p;
}

TEST(CheckPicture, ASoundPictureHasNoBreach) {
    EXPECT_TRUE(content::CheckPicture(Sound()).empty());
    nb::ShapesData withTransparent = Sound();
    // A region without colour takes no part in the numbering.
    withTransparent.shapes[0].colorIndex = -1;
    withTransparent.shapes[1].colorIndex = 0;
    withTransparent.shapes[2].colorIndex = 1;
    EXPECT_TRUE(content::CheckPicture(withTransparent).empty());
}

TEST(CheckPicture, NamesEveryKindOfBreach) {
    struct Case {
        const char* expected;
        std::function<void(nb::ShapesData&)> breakIt;
    };
    const Case cases[] = {
        {"shape 1: colour index 2 is not below the palette size 2",
         [](nb::ShapesData& p) { p.shapes[1].colorIndex = 2; }},
        {"shape 0: colour 1 appears before colour 0",
         [](nb::ShapesData& p) {
             p.shapes[0].colorIndex = 1;
             p.shapes[1].colorIndex = 0;
         }},
        {"palette colour 1 is used by no shape",
         [](nb::ShapesData& p) { p.shapes[1].colorIndex = 0; }},
        {"shape 2: index count 5 is not a multiple of 3",
         [](nb::ShapesData& p) { p.shapes[2].triangles.pop_back(); }},
        {"shape 0: index 4 is 4, not below the vertex count 4",
         [](nb::ShapesData& p) { p.shapes[0].triangles[4] = 4; }},
        {"shape 1: label point (25, 5) is not inside the region",
         [](nb::ShapesData& p) { p.shapes[1].numberX = 25; }},
        {"shape 2: id is 7", [](nb::ShapesData& p) { p.shapes[2].id = 7; }},
        {"shape 0: vertex 2 (12.000000, 10.000000) lies outside the bounds",
         [](nb::ShapesData& p) { p.shapes[0].vertices[2].x = 12; }},
        {"shape 0: bounds are inverted", [](nb::ShapesData& p) { p.shapes[0].bounds.maxX = -1; }},
        {"shape 1: 65536 vertices, more than 65535",
         [](nb::ShapesData& p) {
             p.shapes[1].vertices.resize(65536, {1, 1});
         }},
        {"picture size 0 x 10 is not positive", [](nb::ShapesData& p) { p.imageWidth = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        nb::ShapesData p = Sound();
        c.breakIt(p);
        const auto breaches = content::CheckPicture(p);
        ASSERT_FALSE(breaches.empty());
        bool found = false;
        for (const auto& b : breaches) found = found || b.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << breaches.front();
    }
}

TEST(CheckPicture, ALabelOnATriangleEdgeIsInside) {
    // The game's tap test counts edges and corners as inside; so does the checker.
    nb::ShapesData p = Sound();
    p.shapes[0].numberX = 10;  // on the right edge
    p.shapes[0].numberY = 10;  // at a corner
    EXPECT_TRUE(content::CheckPicture(p).empty());
}

// A 600 x 800 picture (one canvas unit per pixel, outline 1.5 px) of one 60 x 60 square
// region at (100, 100) with its label in the middle, drawn 40 units high.
nb::ShapesData Legible() {
    nb::ShapesData p;
    p.imageWidth = 600;
    p.imageHeight = 800;
    p.colors = {{1, 0, 0, 1}};
    nb::Shape s;
    s.bounds = nb::Shape::ShapeBounds(100, 100, 159, 159);
    s.numberX = 130;
    s.numberY = 130;
    s.numberSize = 40;
    s.vertices = {{0, 0}, {60, 0}, {60, 60}, {0, 60}};
    s.triangles = {0, 1, 2, 0, 2, 3};
    p.shapes = {s};
    return p;
}

TEST(CheckLegibility, NamesSliversUnnumberedPiecesAndSpillingLabels) {
    EXPECT_EQ(content::CheckLegibility(Legible()), std::vector<std::string>{});
    struct Case {
        const char* expected;  // empty: no breach
        std::function<void(nb::Shape&)> change;
    };
    const Case cases[] = {
        {"shape 0: a sliver, 1.0 px across at its widest, under the outline's 1.5 px",
         [](nb::Shape& s) {
             s.vertices = {{0, 0}, {1, 0}, {1, 60}, {0, 60}};
             s.numberX = 100;
             s.numberSize = 2;
         }},
        // a second square beside the first, 40 x 40 (well over 20 render pixels)
        {"shape 0: a piece of 1600.0 px^2 near (",
         [](nb::Shape& s) {
             s.bounds.maxX = 219;
             for (const eng::Vec2 v : {eng::Vec2{80, 0}, {120, 0}, {120, 40}, {80, 40}})
                 s.vertices.push_back(v);
             for (const std::uint16_t i : {4, 5, 6, 4, 6, 7}) s.triangles.push_back(i);
         }},
        // ... but a speck of 2 x 2 pixels is no visible piece
        {"",
         [](nb::Shape& s) {
             s.bounds.maxX = 219;
             for (const eng::Vec2 v : {eng::Vec2{80, 0}, {82, 0}, {82, 2}, {80, 2}})
                 s.vertices.push_back(v);
             for (const std::uint16_t i : {4, 5, 6, 4, 6, 7}) s.triangles.push_back(i);
         }},
        // 40 units across from a label 5 pixels from the edge
        {"shape 0: its label (30.0 x 40.0 px) spills out of the region",
         [](nb::Shape& s) { s.numberX = 105; }},
        // a label too small for the region is drawn at the smallest size, 7.5 x 10
        {"shape 0: its label (7.5 x 10.0 px) spills out of the region",
         [](nb::Shape& s) {
             s.vertices = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};
             s.numberX = 104;
             s.numberY = 104;
             s.numberSize = 2;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        nb::ShapesData p = Legible();
        c.change(p.shapes[0]);
        ASSERT_EQ(content::CheckPicture(p), std::vector<std::string>{});
        const auto breaches = content::CheckLegibility(p);
        if (*c.expected == 0) {
            EXPECT_EQ(breaches, std::vector<std::string>{});
            continue;
        }
        bool found = false;
        for (const auto& b : breaches) found = found || b.rfind(c.expected, 0) == 0;
        EXPECT_TRUE(found) << (breaches.empty() ? "no breach" : breaches.front());
    }
    // A region without colour carries no label and is never a breach.
    nb::ShapesData blank = Legible();
    blank.shapes[0].colorIndex = -1;
    blank.shapes[0].numberX = 100;
    blank.colors.clear();
    EXPECT_EQ(content::CheckLegibility(blank), std::vector<std::string>{});
}

}  // namespace
