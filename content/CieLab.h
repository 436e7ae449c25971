#pragma once
// CIE L*a*b* (D65) and the CIE76 colour difference, the common yardstick for how far a
// picture's colours are from its source: a difference of about 2.3 is just noticeable.

#include "engine/core/Math.h"

namespace content {

struct CieLab {
    double L = 0;
    double a = 0;
    double b = 0;
};

// An 8-bit sRGB colour (alpha ignored) in CIE L*a*b*.
CieLab ToCieLab(eng::Color32 c);

// The Euclidean distance between two L*a*b* colours.
double Cie76(const CieLab& p, const CieLab& q);

}  // namespace content
