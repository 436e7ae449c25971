/*
 * Walks assets/ under NB_SOURCE_DIR, parses the candidates and keeps the one with the largest
 * vertex total. The first call pays for the whole walk, so it belongs outside timed code. If
 * nothing could be read, the path is empty and the picture null, which callers must check.
 */
#pragma once
// The picture file under assets/ with the most vertices, read once: the pack's heaviest
// picture, which the benchmarks measure beside their generated ones.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/Files.h"
#include "picture/LoadWorker.h"
#include "picture/ShapesData.h"

namespace nb::bench {

struct AssetPicture {
    std::string path;  // resource path below assets/
    std::shared_ptr<nb::ShapesData> picture;
};

inline const AssetPicture& BiggestAsset() {
    static const AssetPicture biggest = [] {
        AssetPicture best;
        std::size_t bestVertices = 0;
        std::error_code ec;
        const std::filesystem::path root = std::filesystem::path(NB_SOURCE_DIR) / "assets";
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            // Only files without an extension are tried as pictures.
            if (!it->is_regular_file() || it->path().has_extension()) continue;
            eng::Result<std::vector<std::uint8_t>> bytes = eng::ReadFile(it->path());
            if (!bytes) continue;
            nb::LoadWorker reader(std::move(*bytes));
            reader.Begin();
            reader.DoWork();
            // A file that does not parse as a picture is passed over.
            if (!reader.error.empty() || !reader.data) continue;
            std::size_t vertices = 0;
            for (const nb::Shape& s : reader.data->shapes) vertices += s.vertices.size();
            // Strictly greater: the first of equals stays, and a picture without vertices is never
            // chosen.
            if (vertices > bestVertices) {
                bestVertices = vertices;
                best.path = it->path().lexically_relative(root).string();
                best.picture = reader.data;
            }
        }
        return best;
    }();
    return biggest;
}

}  // namespace nb::bench
