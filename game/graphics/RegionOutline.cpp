#include "game/graphics/RegionOutline.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace nb {
namespace {

float Cross(eng::Vec2 o, eng::Vec2 a, eng::Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// An edge of one triangle: the unordered pair as a key, the directed edge it came from.
struct EdgeUse {
    std::uint32_t key;
    BoundaryEdge edge;
    std::uint32_t order;  // the triangle's position, so the result keeps triangle order
};

std::uint32_t Key(std::uint16_t a, std::uint16_t b) {
    return a < b ? (std::uint32_t{a} << 16) | b : (std::uint32_t{b} << 16) | a;
}

struct CachedOutline {
    std::weak_ptr<ShapesData> picture;
    std::shared_ptr<const RegionOutline> outline;
};

std::unordered_map<const ShapesData*, CachedOutline>& Cache() {
    static std::unordered_map<const ShapesData*, CachedOutline> cache;
    return cache;
}

// For each vertex, the first vertex at exactly the same place: a mesh may repeat a point
// under two indices, and the edge between two triangles that meet there is still inside.
std::vector<std::uint16_t> WeldedIndices(const std::vector<eng::Vec2>& vertices) {
    std::vector<std::uint16_t> welded(vertices.size());
    std::unordered_map<std::uint64_t, std::uint16_t> first;
    first.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        std::uint32_t x = 0, y = 0;
        std::memcpy(&x, &vertices[i].x, sizeof x);
        std::memcpy(&y, &vertices[i].y, sizeof y);
        const auto [at, added] =
            first.try_emplace((std::uint64_t{x} << 32) | y, static_cast<std::uint16_t>(i));
        welded[i] = at->second;
    }
    return welded;
}

}  // namespace

std::vector<BoundaryEdge> FindBoundaryEdges(const Shape& shape) {
    std::vector<EdgeUse> uses;
    uses.reserve(shape.triangles.size());
    const std::size_t vertexCount = shape.vertices.size();
    const std::vector<std::uint16_t> welded = WeldedIndices(shape.vertices);
    for (std::size_t t = 0; t + 2 < shape.triangles.size(); t += 3) {
        std::uint16_t v[3] = {shape.triangles[t], shape.triangles[t + 1], shape.triangles[t + 2]};
        if (v[0] >= vertexCount || v[1] >= vertexCount || v[2] >= vertexCount) continue;
        const float area = Cross(shape.vertices[v[0]], shape.vertices[v[1]], shape.vertices[v[2]]);
        if (area == 0) continue;
        if (area < 0) std::swap(v[1], v[2]);  // counter-clockwise: the inside on the left
        const auto order = static_cast<std::uint32_t>(t);
        for (int k = 0; k < 3; ++k) {
            const std::uint16_t a = v[k], b = v[(k + 1) % 3];
            uses.push_back(
                {Key(welded[a], welded[b]), {a, b}, order + static_cast<std::uint32_t>(k)});
        }
    }
    std::sort(uses.begin(), uses.end(),
              [](const EdgeUse& l, const EdgeUse& r) { return l.key < r.key; });
    std::vector<EdgeUse> single;
    for (std::size_t i = 0; i < uses.size();) {
        std::size_t j = i + 1;
        while (j < uses.size() && uses[j].key == uses[i].key) ++j;
        if (j - i == 1) single.push_back(uses[i]);
        i = j;
    }
    std::sort(single.begin(), single.end(),
              [](const EdgeUse& l, const EdgeUse& r) { return l.order < r.order; });
    std::vector<BoundaryEdge> edges;
    edges.reserve(single.size());
    for (const EdgeUse& u : single) edges.push_back(u.edge);
    return edges;
}

RegionOutline::RegionOutline(const ShapesData& picture) {
    first_.reserve(picture.shapes.size() + 1);
    first_.push_back(0);
    for (const Shape& shape : picture.shapes) {
        const std::vector<BoundaryEdge> edges = FindBoundaryEdges(shape);
        edges_.insert(edges_.end(), edges.begin(), edges.end());
        first_.push_back(edges_.size());
    }
}

std::shared_ptr<const RegionOutline> OutlineOf(const std::shared_ptr<ShapesData>& picture) {
    if (!picture) return nullptr;
    auto& cache = Cache();
    const auto found = cache.find(picture.get());
    if (found != cache.end() && found->second.picture.lock() == picture)
        return found->second.outline;
    // A new picture: drop the outlines of pictures that are gone before adding its own.
    std::erase_if(cache, [](const auto& item) { return item.second.picture.expired(); });
    auto outline = std::make_shared<const RegionOutline>(*picture);
    cache[picture.get()] = {picture, outline};
    return outline;
}

}  // namespace nb
