/*
 * Wraps the steps that screen builders repeat: make a child rectangle, place it, then put an image
 * or a text on it. The functions keep no state, and those that add something return it so that
 * callers can adjust it further.
 */
#include "game/screens/LayoutKit.h"

#include <algorithm>
#include <utility>

namespace nb::layout {

int Pixels(float units, float pixelsPerUnit) {
    // Adding 0.5 before the cut rounds positive lengths to the nearest pixel: 36.4 gives 36, 36.6
    // gives 37.
    return std::max(1, static_cast<int>(units * pixelsPerUnit + 0.5f));
}

eng::RectTransform& Child(eng::GameObject& parent, std::string name) {
    return parent.CreateChild(std::move(name)).ReplaceTransform<eng::RectTransform>();
}

void Stretch(eng::RectTransform& rect, float left, float bottom, float right, float top) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({left, bottom});
    // The maximum offset counts from the parent's top right corner, so an inset there has to be
    // negative.
    rect.SetOffsetMax({-right, -top});
}

void Centre(eng::RectTransform& rect, eng::Vec2 size) {
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta(size);
}

eng::UIImage& Fill(eng::GameObject& object, eng::Color colour, eng::Texture* sprite) {
    auto& image = object.AddComponent<eng::UIImage>();
    image.SetColor(colour);
    image.SetSprite(sprite);
    return image;
}

eng::Text& Label(eng::GameObject& object, eng::Font* font, int size, eng::Color colour,
                 eng::TextAnchor align, std::string text) {
    auto& label = object.AddComponent<eng::Text>();
    label.SetFont(font);
    label.SetFontSize(size);
    label.SetColor(colour);
    label.SetAlignment(align);
    label.SetText(std::move(text));
    // A default that callers may override on the returned label, as the dialog does with Wrap.
    label.SetHorizontalOverflow(eng::HorizontalOverflow::Overflow);
    label.SetVerticalOverflow(eng::VerticalOverflow::Overflow);
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace nb::layout
