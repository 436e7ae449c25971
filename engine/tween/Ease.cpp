/*
 * Computes eased progress from t alone, with no state kept between calls. EaseValue settles both
 * ends first, so the formulas only see t strictly between 0 and 1. The back curves are helpers
 * because InOutBack reuses them at half scale.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Negative while t < s / (s + 1), about 0.63 for s = 1.70158; at t = 1 it gives (s + 1) - s = 1.
float InBackCurve(float t, float s) {
    return t * t * ((s + 1) * t - s);
}

// The in curve turned around: equals 1 - InBackCurve(1 - t, s).
float OutBackCurve(float t, float s) {
    const float u = t - 1;
    return 1 + u * u * ((s + 1) * u + s);
}

float FlashCurve(float t) {
    if (t < kFlashRise) {
        const float r = t / kFlashRise;
        return r * (2 - r);
    }
    // s is 0 at t = 0.4 and 1 at t = 0.7, where the value bottoms out at 0.8.
    const float s = std::sin(kPi * (t - kFlashRise) / (1 - kFlashRise));
    return 1 - kFlashDip * s * s;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    if (!(t > 0)) return 0;  // also catches NaN
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2 * t * t;
            // u falls from 1 to 0 over this half: t = 0.75 gives u = 0.5 and 0.875.
            const float u = -2 * t + 2;
            return 1 - u * u / 2;
        }
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            const float u = -2 * t + 2;
            return 1 - u * u * u / 2;
        }
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::InBack:
            return InBackCurve(t, kBackOvershoot);
        case Ease::OutBack:
            return OutBackCurve(t, kBackOvershoot);
        case Ease::InOutBack: {
            // Each half is the in or out back curve over half the time and half the range.
            const float s = kBackOvershoot * kBackInOutScale;
            if (t < 0.5f) return InBackCurve(2 * t, s) / 2;
            // OutBackCurve starts at 0, so the halves meet at 0.5.
            return 0.5f + OutBackCurve(2 * t - 1, s) / 2;
        }
        case Ease::Flash:
            return FlashCurve(t);
    }
    return t;  // not reached for a valid enumerator
}

}  // namespace eng
