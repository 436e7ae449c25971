// Boundary edges of a picture's regions and the outline kept beside a picture.

#include <gtest/gtest.h>

#include <memory>

#include "game/graphics/RegionOutline.h"

namespace nb {
namespace {

Shape Square(std::vector<std::uint16_t> triangles) {
    Shape s;
    s.vertices = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    s.triangles = std::move(triangles);
    return s;
}

TEST(RegionOutlineTest, SharedEdgesAreInsideAndBoundaryEdgesRunWithTheRegionOnTheLeft) {
    // Two triangles of opposite winding sharing the diagonal 0-2.
    const std::vector<BoundaryEdge> edges = FindBoundaryEdges(Square({0, 1, 2, 0, 2, 3}));
    const std::vector<BoundaryEdge> expected = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    EXPECT_EQ(edges, expected);
    // Clockwise triangles give the same counter-clockwise edges.
    EXPECT_EQ(FindBoundaryEdges(Square({0, 2, 1, 0, 3, 2})), expected);
    // A triangle without area has no inside: its edges are left out.
    Shape sliver = Square({0, 1, 2});
    sliver.vertices = {{0, 0}, {5, 0}, {10, 0}};
    EXPECT_TRUE(FindBoundaryEdges(sliver).empty());
    // The same corner under two indices: the diagonal between the triangles is still inside.
    Shape repeated = Square({0, 1, 2, 4, 2, 3});
    repeated.vertices.push_back({0, 0});
    EXPECT_EQ(FindBoundaryEdges(repeated).size(), 4u);
}

TEST(RegionOutlineTest, FoundOncePerPictureAndKeptWhileThePictureLives) {
    auto picture = std::make_shared<ShapesData>();
    picture->shapes = {Square({0, 1, 2, 0, 2, 3}), Square({0, 1, 2})};
    const auto outline = OutlineOf(picture);
    ASSERT_EQ(outline->ShapeCount(), 2u);
    EXPECT_EQ(outline->EdgesOf(0).size(), 4u);
    EXPECT_EQ(outline->EdgesOf(1).size(), 3u);
    EXPECT_EQ(OutlineOf(picture), outline);
    EXPECT_NE(OutlineOf(std::make_shared<ShapesData>(*picture)), outline);
}

}  // namespace
}  // namespace nb
