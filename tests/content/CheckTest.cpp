// The picture checker: a sound picture passes; each kind of breach is named.

#include <gtest/gtest.h>

#include <functional>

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

}  // namespace
