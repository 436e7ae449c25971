// Feeds arbitrary bytes to the picture file reader, which validates what it read. A read
// either fails with an error text and no picture, or yields a picture whose sizes agree with
// the bytes it came from and that passes the validation the screens rely on. The validation
// is also run on its own over every picture the reader built before validating, so that it
// is exercised on hostile models too.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "picture/LoadWorker.h"
#include "picture/PictureAsStored.h"
#include "picture/PictureValidation.h"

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
        // A published picture is sound.
        if (!nb::ValidatePicture(*picture).ok()) std::abort();
        if (!nb::PictureBreaches(*picture).empty()) std::abort();
    } else {
        // The unvalidated model of the same bytes: listing its breaches never fails, and a
        // model with no breach reads as a picture.
        auto model = nb::ReadPictureAsStored(std::vector<std::uint8_t>(data, data + size));
        if (!model) return 0;  // the bytes themselves are short or negative
        if (nb::PictureBreaches(**model).empty()) std::abort();
        if (nb::ValidatePicture(**model).ok()) std::abort();
    }
    return 0;
}
