#pragma once
// The mesh builder a graphic fills when it rebuilds: vertices (position, 8-bit colour, UV)
// and triangles, or a plain triangle list of full vertices read out and put back.
//
// A graphic's rebuild callback gets the builder cleared or not as the graphic decides; the
// engine then draws what the builder holds. Positions are in the graphic's local units.
//
// The builder keeps compact vertices: what the renderer reads (position, colour, one UV;
// 24 bytes). A rebuild of a large mesh is bound by the bytes it writes, so the attributes
// nothing draws (normal, tangent, further UV sets) exist only in the full vertices of the
// triangle-list read-out and put-back, with their fixed defaults.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// One full vertex, as a triangle list holds it.
struct UIVertex {
    Vec3 position;
    Vec3 normal{0, 0, -1};
    struct Vec4 {
        float x = 0, y = 0, z = 0, w = 0;
        bool operator==(const Vec4&) const = default;
    } tangent{1, 0, 0, -1};
    Color32 color;
    Vec2 uv0, uv1, uv2, uv3;
    bool operator==(const UIVertex&) const = default;
};

// One vertex as the builder keeps it and the renderer draws it.
struct MeshVertex {
    Vec3 position;
    Color32 color;
    Vec2 uv;
    bool operator==(const MeshVertex&) const = default;

    // The full vertex: these attributes, the rest at their defaults.
    UIVertex Expanded() const {
        UIVertex v;
        v.position = position;
        v.color = color;
        v.uv0 = uv;
        return v;
    }
    // The attributes a full vertex shares with this one (position, colour, uv0).
    static MeshVertex From(const UIVertex& v) { return {v.position, v.color, v.uv0}; }
};
static_assert(sizeof(MeshVertex) == 24, "the renderer's vertex stays compact");

class MeshBuilder {
  public:
    // Empties the mesh; the storage is kept for the next rebuild.
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }

    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(Vec3 position, Color32 color, Vec2 uv) {
        vertices_.push_back({position, color, uv});
    }
    void AddVert(const MeshVertex& v) { vertices_.push_back(v); }
    // Keeps the position, colour and uv0 of v.
    void AddVert(const UIVertex& v) { vertices_.push_back(MeshVertex::From(v)); }
    void AddTriangle(int a, int b, int c) {
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(c);
    }

    // Reads the content out as a triangle list: one full vertex per index, in index order.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const {
        stream.clear();
        stream.reserve(indices_.size());
        for (int i : indices_) stream.push_back(vertices_[static_cast<size_t>(i)].Expanded());
    }
    // Replaces the content with a triangle list (every three vertices one triangle; a
    // trailing one or two are dropped).
    void AddUIVertexTriangleStream(std::span<const UIVertex> stream) {
        Clear();
        const size_t n = stream.size() - stream.size() % 3;
        vertices_.resize(n);
        for (size_t i = 0; i < n; ++i) vertices_[i] = MeshVertex::From(stream[i]);
        indices_.resize(n);
        for (size_t i = 0; i < n; ++i) indices_[i] = static_cast<int>(i);
    }
    // Appends a triangle list of compact vertices (every three vertices one triangle).
    void AddTriangleStream(std::span<const MeshVertex> stream) {
        const size_t n = stream.size() - stream.size() % 3;
        const int base = currentVertCount();
        vertices_.insert(vertices_.end(), stream.begin(), stream.begin() + static_cast<long>(n));
        const size_t first = indices_.size();
        indices_.resize(first + n);
        for (size_t i = 0; i < n; ++i) indices_[first + i] = base + static_cast<int>(i);
    }

    const std::vector<MeshVertex>& Vertices() const { return vertices_; }
    // The vertices for changes in place (the count stays).
    std::span<MeshVertex> EditVertices() { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    void Reserve(size_t vertices, size_t indices) {
        vertices_.reserve(vertices);
        indices_.reserve(indices);
    }

  private:
    std::vector<MeshVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
