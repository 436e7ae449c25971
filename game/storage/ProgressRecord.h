#pragma once
// ProgressRecord: the progress record of one picture, as the progress file "/Data.sav" keeps it.

#include <cstdint>
#include <vector>

namespace nb {

struct ProgressRecord {
    std::int32_t categoryID = 0;         // category index of the picture in the catalogue
    std::int32_t imageID = 0;            // picture index within the category
    std::vector<std::int32_t> shapesID;  // ids of the filled regions, in fill order

    bool operator==(const ProgressRecord&) const = default;
};

}  // namespace nb
