#pragma once
// A 2D affine map with an independent z axis: the transform of one object in the tree.
//
//   x' = a x + c y + tx
//   y' = b x + d y + ty
//   z' = sz z + tz
//
// Rotation happens about z only, so z never mixes with x and y.

#include <cmath>
#include <numbers>
#include <optional>

#include "engine/core/Math.h"

namespace eng {

struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float sz = 1, tz = 0;

    // Scale first, then rotate counter-clockwise by degrees about z, then translate.
    static Affine TRS(Vec3 translation, float degrees, Vec3 scale) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(radians);
        const float sn = std::sin(radians);
        Affine m;
        m.a = cs * scale.x;
        m.b = sn * scale.x;
        m.c = -sn * scale.y;
        m.d = cs * scale.y;
        m.tx = translation.x;
        m.ty = translation.y;
        m.sz = scale.z;
        m.tz = translation.z;
        return m;
    }

    Vec3 Apply(Vec3 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The map "o first, then this".
    Affine operator*(const Affine& o) const {
        Affine m;
        m.a = a * o.a + c * o.b;
        m.b = b * o.a + d * o.b;
        m.c = a * o.c + c * o.d;
        m.d = b * o.c + d * o.d;
        m.tx = a * o.tx + c * o.ty + tx;
        m.ty = b * o.tx + d * o.ty + ty;
        m.sz = sz * o.sz;
        m.tz = sz * o.tz + tz;
        return m;
    }

    float Determinant() const { return a * d - b * c; }

    // The inverse map; none when the map collapses an axis (a scale of zero).
    std::optional<Affine> Inverse() const {
        const float det = Determinant();
        if (det == 0 || sz == 0 || !std::isfinite(det)) return std::nullopt;
        Affine m;
        m.a = d / det;
        m.b = -b / det;
        m.c = -c / det;
        m.d = a / det;
        m.tx = -(m.a * tx + m.c * ty);
        m.ty = -(m.b * tx + m.d * ty);
        m.sz = 1 / sz;
        m.tz = -tz / sz;
        return m;
    }
};

}  // namespace eng
