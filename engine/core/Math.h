/*
 * Plain values with arithmetic done member by member: the binary operators return a new value, the
 * compound ones change the left side and return it. Equality is the defaulted comparison of every
 * member, exact and without tolerance, so results that differ only by rounding are unequal.
 */
#pragma once
// Small value types shared by the whole engine: 2D and 3D vectors, colours and rectangles.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Explicit, so a Vec2 never turns into a Vec3 unnoticed and the choice of z stays visible at
    // the call.
    constexpr explicit Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

// A colour with real channels, nominally 0..1.
struct Color {
    // Alpha starts at 1, so a default colour is opaque black, not Clear().
    float r = 0, g = 0, b = 0, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// An 8-bit colour, as meshes and textures store it.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const Color32&) const = default;
    // Real channels are clamped to 0..1, multiplied by 255 and truncated.
    static Color32 From(Color c) {
        auto q = [](float v) {
            // Clamping comes first because converting a float outside the range of uint8_t is
            // undefined. Truncation turns 0.5 into 127 (from 127.5) and 0.999 into 254; 255 takes
            // a channel of practically 1.
            return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f);
        };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
};

// An axis-aligned rectangle: x, y is its minimum corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vec2 p) const {
        // All four edges count as inside, so a point on the border shared by two adjacent
        // rectangles is in both, and a rectangle of zero size still contains its own corner.
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

constexpr float Lerp(float a, float b, float t) {
    // t is not clamped, so values outside 0..1 extrapolate: Lerp(10, 20, 1.5) is 25. At t = 1
    // rounding can leave the result slightly off b.
    return a + (b - a) * t;
}

}  // namespace eng
