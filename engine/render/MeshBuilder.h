#pragma once
// The mesh builder a graphic fills when it rebuilds: vertices (position, 8-bit colour, UV)
// and triangles, or a plain triangle list of full vertices read out and put back.
//
// A graphic's rebuild callback gets the builder cleared or not as the graphic decides; the
// engine then draws what the builder holds. Positions are in the graphic's local units.

#include <cstdint>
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

class MeshBuilder {
  public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }

    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(Vec3 position, Color32 color, Vec2 uv) {
        UIVertex v;
        v.position = position;
        v.color = color;
        v.uv0 = uv;
        vertices_.push_back(v);
    }
    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    void AddTriangle(int a, int b, int c) {
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(c);
    }

    // Reads the content out as a triangle list: one full vertex per index, in index order.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const {
        stream.clear();
        stream.reserve(indices_.size());
        for (int i : indices_) stream.push_back(vertices_[static_cast<size_t>(i)]);
    }
    // Replaces the content with a triangle list (every three vertices one triangle).
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
        Clear();
        vertices_ = stream;
        indices_.resize(stream.size() - stream.size() % 3);
        for (size_t i = 0; i < indices_.size(); ++i) indices_[i] = static_cast<int>(i);
    }

    const std::vector<UIVertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    void Reserve(size_t vertices, size_t indices) {
        vertices_.reserve(vertices);
        indices_.reserve(indices);
    }

  private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
