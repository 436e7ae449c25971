#pragma once
// RegionOutline: the boundary edges of every region of a picture, the edges that belong to
// one triangle of their region only (an edge two triangles share lies inside the region).
//
// Each edge keeps the region's own vertex indices, ordered so that the region lies on the
// left of from -> to (counter-clockwise around the region, whatever the winding of the
// triangle it came from): its outward side is the right-hand one. Edges of triangles with no
// area are left out, since they have no inside.
//
// OutlineOf finds the edges of a picture once, on first use, and keeps them beside the
// picture for as long as the picture lives: a tile that shows the same picture again, or
// another graphic drawing it, reuses them. Main-thread use only.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "picture/ShapesData.h"

namespace nb {

struct BoundaryEdge {
    std::uint16_t from = 0;  // vertex indices of the region; the region lies on the left
    std::uint16_t to = 0;
    bool operator==(const BoundaryEdge&) const = default;
};

// The boundary edges of one region, in the order of the triangles they come from.
std::vector<BoundaryEdge> FindBoundaryEdges(const Shape& shape);

// The boundary edges of every region of a picture.
class RegionOutline {
  public:
    explicit RegionOutline(const ShapesData& picture);

    std::size_t ShapeCount() const { return first_.empty() ? 0 : first_.size() - 1; }
    // The edges of shape number index (its position in the picture's shape list).
    std::span<const BoundaryEdge> EdgesOf(std::size_t index) const {
        return {edges_.data() + first_[index], first_[index + 1] - first_[index]};
    }
    std::size_t EdgeCount() const { return edges_.size(); }

  private:
    std::vector<BoundaryEdge> edges_;
    std::vector<std::size_t> first_;  // where each shape's edges start; one more at the end
};

// The outline of picture, found on first use and shared by every later caller while the
// picture lives.
std::shared_ptr<const RegionOutline> OutlineOf(const std::shared_ptr<ShapesData>& picture);

}  // namespace nb
