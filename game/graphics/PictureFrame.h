#pragma once
// PictureFrame: how a picture graphic lays the open picture over its rectangle.
//
// With W and H the rectangle's width and height and (px, py) its pivot, a picture position
// (x, y) in picture pixels (y up from the bottom edge) maps to the local position
// (x / imageWidth * W - px * W, y / imageHeight * H - py * H, 0): the picture is stretched
// over the whole rectangle in both directions and y is not flipped. The canvas layers and
// the number labels share this rule, so labels sit over their regions.

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "picture/ShapesData.h"

namespace nb {

struct PictureFrame {
    float width = 0;        // W: the rectangle's width in local units
    float height = 0;       // H: the rectangle's height
    eng::Vec2 pivot;        // (px, py): the rectangle's pivot, fractions of its size
    float imageWidth = 1;   // the picture's width in picture pixels
    float imageHeight = 1;  // the picture's height

    // The frame of a rectangle and a picture.
    static PictureFrame Of(const eng::RectTransform& rect, const ShapesData& picture);

    // (px * W, py * H): where the rectangle's lower-left corner lies relative to its origin.
    eng::Vec2 PivotOffset() const { return {pivot.x * width, pivot.y * height}; }

    // The local vertex position of a picture position.
    eng::Vec3 ToLocal(eng::Vec2 picturePoint) const {
        return {picturePoint.x / imageWidth * width - pivot.x * width,
                picturePoint.y / imageHeight * height - pivot.y * height, 0};
    }
};

}  // namespace nb
