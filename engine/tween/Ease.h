#pragma once
// Easing curves: how a tween's progress (0..1 in time) maps to its progress in value.

namespace eng {

enum class Ease {
    Linear,      // t
    InQuad,      // t^2
    OutQuad,     // 1 - (1 - t)^2; the default ease of a tween
    InOutQuad,   // in-quad over the first half, out-quad over the second
    InCubic,     // t^3
    OutCubic,    // 1 - (1 - t)^3
    InOutCubic,  // in-cubic over the first half, out-cubic over the second
    InSine,      // 1 - cos(t * pi / 2)
    OutSine,     // sin(t * pi / 2)
    InOutSine,   // (1 - cos(t * pi)) / 2
    InBack,      // pulls back below 0 first (overshoot 1.70158), then runs to 1
    OutBack,     // runs past 1 (overshoot 1.70158), then settles back on 1
    InOutBack,   // back at both ends, overshoot 1.70158 * 1.525 (about 10% of the range each)
    Flash,       // rises to 1 quickly, dips once, returns to 1 (see kFlash* below)
};

// The overshoot of the back eases.
inline constexpr float kBackOvershoot = 1.70158f;
// The in-out back ease scales the overshoot by this factor.
inline constexpr float kBackInOutScale = 1.525f;

// Flash: out-quad from 0 to 1 over t in [0, kFlashRise]; then, with
// u = (t - kFlashRise) / (1 - kFlashRise), the value 1 - kFlashDip * sin^2(pi * u): a smooth
// dip to 1 - kFlashDip at the middle of the remaining time and back to exactly 1 at t = 1.
// The value never leaves 0..1 and its slope is 0 where the pieces meet.
inline constexpr float kFlashRise = 0.4f;
inline constexpr float kFlashDip = 0.2f;

// The eased value of progress t. t is clamped to 0..1; every ease gives exactly 0 at t <= 0
// (and for NaN) and exactly 1 at t >= 1. Between, the back eases leave 0..1.
float EaseValue(Ease ease, float t);

}  // namespace eng
