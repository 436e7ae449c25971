/*
 * Copies a picture's size, palette and shapes into a JSON tree and returns it as text, giving only
 * the counts of each shape's vertices and triangle entries.
 */
#include "content/Inspect.h"

#include <nlohmann/json.hpp>

namespace content {

std::string InspectJson(const nb::ShapesData& picture) {
    // The ordered variant prints keys in the order they are added here; the plain json type would
    // sort them by name.
    nlohmann::ordered_json out;
    out["imageWidth"] = picture.imageWidth;
    out["imageHeight"] = picture.imageHeight;
    auto colors = nlohmann::ordered_json::array();
    for (const eng::Color& c : picture.colors) colors.push_back({c.r, c.g, c.b, c.a});
    out["colors"] = std::move(colors);
    auto shapes = nlohmann::ordered_json::array();
    for (const nb::Shape& s : picture.shapes) {
        nlohmann::ordered_json j;
        j["id"] = s.id;
        j["colorIndex"] = s.colorIndex;
        // A braced list whose entries are all pairs starting with a string becomes an object, not
        // an array.
        j["bounds"] = {{"minX", s.bounds.minX},
                       {"maxX", s.bounds.maxX},
                       {"minY", s.bounds.minY},
                       {"maxY", s.bounds.maxY}};
        j["numberX"] = s.numberX;
        j["numberY"] = s.numberY;
        j["numberSize"] = s.numberSize;
        j["vertexCount"] = s.vertices.size();
        j["indexCount"] = s.triangles.size();
        shapes.push_back(std::move(j));
    }
    out["shapes"] = std::move(shapes);
    return out.dump(2);
}

}  // namespace content
