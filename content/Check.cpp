#include "content/Check.h"

#include <string>

#include "content/MeshContains.h"

namespace content {
namespace {

constexpr float kBoundsSlack = 1e-3f;  // vertices may touch the far edge of their last pixel
constexpr size_t kMaxVertices = 65535;

std::string ShapeName(size_t position) {
    return "shape " + std::to_string(position) + ": ";
}

}  // namespace

std::vector<std::string> CheckPicture(const nb::ShapesData& picture) {
    std::vector<std::string> breaches;
    if (picture.imageWidth <= 0 || picture.imageHeight <= 0) {
        breaches.push_back("picture size " + std::to_string(picture.imageWidth) + " x " +
                           std::to_string(picture.imageHeight) + " is not positive");
    }
    const auto paletteSize = static_cast<std::int64_t>(picture.colors.size());
    std::int64_t nextNew = 0;  // the smallest colour index not seen yet
    std::vector<bool> used(picture.colors.size(), false);
    for (size_t i = 0; i < picture.shapes.size(); ++i) {
        const nb::Shape& s = picture.shapes[i];
        const std::string name = ShapeName(i);
        if (s.id != static_cast<std::int32_t>(i)) {
            breaches.push_back(name + "id is " + std::to_string(s.id));
        }
        if (s.colorIndex >= 0) {
            if (s.colorIndex >= paletteSize) {
                breaches.push_back(name + "colour index " + std::to_string(s.colorIndex) +
                                   " is not below the palette size " + std::to_string(paletteSize));
            } else if (!used[static_cast<size_t>(s.colorIndex)]) {
                if (s.colorIndex != nextNew) {
                    breaches.push_back(name + "colour " + std::to_string(s.colorIndex) +
                                       " appears before colour " + std::to_string(nextNew));
                }
                used[static_cast<size_t>(s.colorIndex)] = true;
                while (nextNew < paletteSize && used[static_cast<size_t>(nextNew)]) ++nextNew;
            }
        }
        const auto& b = s.bounds;
        const bool boundsOk = b.minX <= b.maxX && b.minY <= b.maxY;
        if (!boundsOk) {
            breaches.push_back(name + "bounds are inverted (" + std::to_string(b.minX) + ".." +
                               std::to_string(b.maxX) + ", " + std::to_string(b.minY) + ".." +
                               std::to_string(b.maxY) + ")");
        }
        if (s.vertices.size() > kMaxVertices) {
            breaches.push_back(name + std::to_string(s.vertices.size()) +
                               " vertices, more than 65535");
        }
        if (s.triangles.size() % 3 != 0) {
            breaches.push_back(name + "index count " + std::to_string(s.triangles.size()) +
                               " is not a multiple of 3");
        }
        for (size_t t = 0; t < s.triangles.size(); ++t) {
            if (s.triangles[t] >= s.vertices.size()) {
                breaches.push_back(
                    name + "index " + std::to_string(t) + " is " + std::to_string(s.triangles[t]) +
                    ", not below the vertex count " + std::to_string(s.vertices.size()));
                break;
            }
        }
        if (boundsOk) {
            const auto w = static_cast<float>(static_cast<std::int64_t>(b.maxX) - b.minX + 1);
            const auto h = static_cast<float>(static_cast<std::int64_t>(b.maxY) - b.minY + 1);
            for (size_t v = 0; v < s.vertices.size(); ++v) {
                const eng::Vec2 p = s.vertices[v];
                if (!(p.x >= -kBoundsSlack && p.y >= -kBoundsSlack && p.x <= w + kBoundsSlack &&
                      p.y <= h + kBoundsSlack)) {
                    breaches.push_back(name + "vertex " + std::to_string(v) + " (" +
                                       std::to_string(p.x) + ", " + std::to_string(p.y) +
                                       ") lies outside the bounds");
                    break;
                }
            }
        }
        if (!ShapeContains(s, static_cast<float>(s.numberX), static_cast<float>(s.numberY))) {
            breaches.push_back(name + "label point (" + std::to_string(s.numberX) + ", " +
                               std::to_string(s.numberY) + ") is not inside the region");
        }
    }
    for (size_t c = 0; c < used.size(); ++c) {
        if (!used[c])
            breaches.push_back("palette colour " + std::to_string(c) + " is used by no shape");
    }
    return breaches;
}

}  // namespace content
