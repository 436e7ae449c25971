// The palette button's own material, its number text and the number's ink.

#include "game/coloring/PaletteButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace nb {

eng::Material& PaletteButton::Adopt(const eng::Material* source) {
    material_ = source ? std::make_unique<eng::Material>(*source)
                       : std::make_unique<eng::Material>(eng::MaterialLook::FillLevel);
    return *material_;
}

eng::Text* FindButtonText(const eng::GameObject& button) {
    return button.GetComponentInChildren<eng::Text>(true);
}

eng::Color NumberInk(eng::Color colour) {
    // Perceived lightness (Rec. 601 weights); the threshold keeps mid tones on dark ink.
    const float light = 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b;
    return light > 0.6f ? eng::Color{0.13f, 0.16f, 0.2f, 1} : eng::Color{1, 1, 1, 1};
}

}  // namespace nb
