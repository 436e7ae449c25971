#include "content/RegionRules.h"

#include <algorithm>

#include "content/NumberSize.h"

namespace content {
namespace {

constexpr double kSliverOutlines = 2;     // outline widths across a region must be
constexpr double kNeckOutlines = 1;       // outline widths a neck must be
constexpr double kNeckUnits = 2;          // canvas units a neck must be
constexpr double kPhotoAcrossUnits = 5;   // canvas units a photo's region must be, shrunk
constexpr double kPhotoLabelShare = 0.6;  // share of the smallest label a photo's region holds

}  // namespace

RegionRules RegionRulesFor(int width, int height, double outline, bool photo,
                           LabelRoomRule labelRoom) {
    const double pxPerUnit = 1 / CanvasUnitsPerPixel(width, height);
    RegionRules rules;
    rules.minWidth = kSliverOutlines * outline;
    rules.neckWidth = std::max(kNeckOutlines * outline, kNeckUnits * pxPerUnit);
    if (photo) {
        rules.minWidth = std::max(rules.minWidth, kPhotoAcrossUnits * pxPerUnit + outline);
        rules.thinParts = rules.neckWidth + outline;
    }
    const double label = DrawnLabelSidePx(kMinDrawnLabel, width, height);
    if (labelRoom == LabelRoomRule::kWhole) rules.labelRoom = label + outline + 1;
    if (labelRoom == LabelRoomRule::kPhoto) {
        rules.labelRoom = kPhotoLabelShare * label + outline + 1;
    }
    return rules;
}

}  // namespace content
