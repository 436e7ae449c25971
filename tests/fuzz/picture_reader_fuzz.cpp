// Feeds arbitrary bytes to the picture file reader. A read either fails with an error text, or
// yields a picture whose sizes agree with the bytes it came from.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/data/LoadWorker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto read = nb::ReadPicture(std::vector<std::uint8_t>(data, data + size));
    if (read && *read == nullptr) std::abort();
    if (!read && read.error().empty()) std::abort();
    if (read) {
        const nb::ShapesData* picture = read->get();
        // Every element read came from the input: the model can never outgrow the bytes.
        std::size_t stored = 16 + 12 * picture->colors.size();
        for (const auto& s : picture->shapes)
            stored += 40 + 8 * s.vertices.size() + 4 * s.triangles.size();
        if (stored > size) std::abort();
    }
    return 0;
}
