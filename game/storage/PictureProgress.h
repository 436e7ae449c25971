#pragma once
// How far the player has got with a picture: its filled regions out of the regions that
// take a colour, counted from the picture and its progress record. Tiles, My Work entries and
// the detail panel show it as a ring and a percentage (ProgressBadge).

#include <cstdint>
#include <string>
#include <vector>

#include "picture/ShapesData.h"

namespace nb {

struct PictureProgress {
    std::int32_t filled = 0;   // regions that take a colour and are filled
    std::int32_t regions = 0;  // regions that take a colour

    bool operator==(const PictureProgress&) const = default;

    // filled / regions in 0..1; 0 for a picture without regions.
    float Share() const;
    // The share in whole percent, rounded down but never 0 once a region is filled and never
    // 100 before the last one, so that a started picture never reads as untouched or done.
    int Percent() const;
    // "42%".
    std::string PercentText() const;
    // "42% · 75 of 178 regions".
    std::string DetailText() const;
};

// The progress of picture over the ids of its filled regions (a progress record's ShapesID):
// every region of a colour is counted once, whatever order or how often its id comes; ids
// that name no region, or one that takes no colour, count for nothing, as when the colouring
// screen restores the record.
PictureProgress CountProgress(const ShapesData& picture,
                              const std::vector<std::int32_t>& filledIds);

}  // namespace nb
