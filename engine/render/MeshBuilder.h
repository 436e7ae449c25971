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

#include <algorithm>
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

// Stores value into slot unless slot holds it already. The builder keeps its storage, so a
// rebuild of a large mesh meets the previous rebuild's values in AppendIndices (and
// AppendVertices); where they stay (the same triangles), skipping equal stores leaves
// those cache lines clean, so the rebuild reads them instead of writing them back. Worth it
// for plain values such as indices; a vertex compares slower than it stores.
template <class T>
void StoreIfChanged(T& slot, const T& value) {
    if (!(slot == value)) slot = value;
}

class MeshBuilder {
  public:
    // Empties the mesh. The storage stays, so that a rebuild of the same size writes each
    // vertex and index once and allocates nothing.
    void Clear() {
        vertexCount_ = 0;
        indexCount_ = 0;
    }

    int currentVertCount() const { return static_cast<int>(vertexCount_); }
    int currentIndexCount() const { return static_cast<int>(indexCount_); }

    void AddVert(Vec3 position, Color32 color, Vec2 uv) {
        AddVert(MeshVertex{position, color, uv});
    }
    void AddVert(const MeshVertex& v) { AppendVertices(1)[0] = v; }
    // Keeps the position, colour and uv0 of v.
    void AddVert(const UIVertex& v) { AddVert(MeshVertex::From(v)); }
    void AddTriangle(int a, int b, int c) {
        const std::span<int> out = AppendIndices(3);
        out[0] = a;
        out[1] = b;
        out[2] = c;
    }

    // Adds count vertices (or indices) and returns them for the caller to write; until then
    // they hold whatever the storage held. For builders of large meshes.
    std::span<MeshVertex> AppendVertices(size_t count) {
        return Append(vertices_, vertexCount_, count);
    }
    std::span<int> AppendIndices(size_t count) { return Append(indices_, indexCount_, count); }

    // Reads the content out as a triangle list: one full vertex per index, in index order.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const {
        stream.clear();
        stream.reserve(indexCount_);
        for (int i : Indices()) stream.push_back(vertices_[static_cast<size_t>(i)].Expanded());
    }
    // Replaces the content with a triangle list (every three vertices one triangle; a
    // trailing one or two are dropped).
    void AddUIVertexTriangleStream(std::span<const UIVertex> stream) {
        Clear();
        const size_t n = stream.size() - stream.size() % 3;
        const std::span<MeshVertex> out = AppendVertices(n);
        for (size_t i = 0; i < n; ++i) out[i] = MeshVertex::From(stream[i]);
        const std::span<int> indices = AppendIndices(n);
        for (size_t i = 0; i < n; ++i) indices[i] = static_cast<int>(i);
    }

    std::span<const MeshVertex> Vertices() const { return {vertices_.data(), vertexCount_}; }
    // The vertices for changes in place (the count stays).
    std::span<MeshVertex> EditVertices() { return {vertices_.data(), vertexCount_}; }
    std::span<const int> Indices() const { return {indices_.data(), indexCount_}; }
    void Reserve(size_t vertices, size_t indices) {
        vertices_.reserve(vertices);
        indices_.reserve(indices);
    }

  private:
    template <class T>
    static std::span<T> Append(std::vector<T>& storage, size_t& used, size_t count) {
        if (used + count > storage.size()) {
            if (used + count > storage.capacity())
                storage.reserve(std::max(used + count, storage.capacity() * 2));
            storage.resize(used + count);
        }
        const std::span<T> out(storage.data() + used, count);
        used += count;
        return out;
    }

    // Sized to the largest mesh built so far; the first vertexCount_ / indexCount_ count.
    std::vector<MeshVertex> vertices_;
    std::vector<int> indices_;
    size_t vertexCount_ = 0;
    size_t indexCount_ = 0;
};

}  // namespace eng
