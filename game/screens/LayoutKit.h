#pragma once
// Small helpers that screen builders use to author their layouts by code: rectangles, fills
// and labels with the settings every screen wants.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace nb::layout {

// Whole pixels of a length in layout units at pixelsPerUnit (at least 1).
int Pixels(float units, float pixelsPerUnit);

// A new child of parent with a rectangle.
eng::RectTransform& Child(eng::GameObject& parent, std::string name);

// Stretches rect over its parent, inset by the given margins.
void Stretch(eng::RectTransform& rect, float left = 0, float bottom = 0, float right = 0,
             float top = 0);

// A rectangle of size centred in its parent.
void Centre(eng::RectTransform& rect, eng::Vec2 size);

// An image in colour (and sprite, when given) on object.
eng::UIImage& Fill(eng::GameObject& object, eng::Color colour, eng::Texture* sprite = nullptr);

// A label that overflows its rectangle rather than wrapping and never takes taps.
eng::Text& Label(eng::GameObject& object, eng::Font* font, int size, eng::Color colour,
                 eng::TextAnchor align, std::string text);

}  // namespace nb::layout
