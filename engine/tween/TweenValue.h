#pragma once
// The value types a tween can animate, and how it blends and snaps them.

#include <cmath>
#include <concepts>

#include "engine/core/Math.h"

namespace eng {

// Blends from a to b by t, per component. t may leave 0..1 (back eases overshoot), and so
// may the result; colours are not clamped here (Color32::From clamps when they are drawn).
inline float Interpolate(float a, float b, float t) {
    return Lerp(a, b, t);
}
inline Vec2 Interpolate(Vec2 a, Vec2 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
inline Vec3 Interpolate(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline Color Interpolate(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Rounds every component to the nearest whole unit (halves away from zero).
inline float Snap(float v) {
    return std::round(v);
}
inline Vec2 Snap(Vec2 v) {
    return {Snap(v.x), Snap(v.y)};
}
inline Vec3 Snap(Vec3 v) {
    return {Snap(v.x), Snap(v.y), Snap(v.z)};
}
inline Color Snap(Color c) {
    return {Snap(c.r), Snap(c.g), Snap(c.b), Snap(c.a)};
}

// A type a tween can animate: float, Vec2, Vec3 or Color (or any copyable type with the
// two overloads above).
template <class T>
concept TweenValue = std::copyable<T> && requires(T a, T b, float t) {
    { Interpolate(a, b, t) } -> std::same_as<T>;
    { Snap(a) } -> std::same_as<T>;
};

}  // namespace eng
